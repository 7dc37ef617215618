#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "backend/http/http_service.h"
#include "backend/tests/clients_test.h"

namespace tessary::backend {
namespace {

/// Offers the loopback address under a certificate that nobody vouches for, and answers what the first client told
/// it. The address is named as a number, so that no name table is asked.
std::string Impersonate(int listener) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Only its untrustworthiness is wrong with it: it is made out to the address it is reached by.
    X509_EXTENSION* alternative = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate.get(), alternative, -1);
    X509_EXTENSION_free(alternative);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(context.get()), SSL_free);
    const int connection = accept(listener, nullptr, nullptr);
    SSL_set_fd(session.get(), connection);
    std::string heard(1000, '\0');
    heard.resize(SSL_accept(session.get()) == 1 ? std::max(0, SSL_read(session.get(), heard.data(), 1000)) : 0);
    close(connection);
    return heard;
}

using HttpsTest = ClientsTest;

TEST_F(HttpsTest, TellsNothingToAServerWithAnUntrustedCertificate) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    auto heard = std::async(std::launch::async, Impersonate, listener);

    settings.Values["services.url"] = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    EXPECT_THROW(LogIn(), HttpTransferException);
    shutdown(listener, SHUT_RDWR);
    EXPECT_EQ(heard.get(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("self-signed")));
    close(listener);
}

}  // namespace
}  // namespace tessary::backend
