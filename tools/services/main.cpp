// Serves until it is told to stop or its parent ends. The first line of its output is the address to give the game.

#include <sys/prctl.h>

#include <csignal>
#include <exception>
#include <iostream>

#include "services/local_services.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: letterfield-services DATA-FOLDER\n";
        return 2;
    }

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);

    try {
        const tessary::services::LocalServices services(argv[1]);
        std::cout << services.Url() << '\n' << std::flush;
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
