/*
 * Asks Qt for a random GUID and gives its text without braces.
 */
#include "platform/guid.h"

#include <QUuid>

namespace tessary {

std::string NewGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

}  // namespace tessary
