#pragma once

#include <QString>

namespace PadlensAddress {

// The canonical text ("192.168.1.20") of a unicast IPv4 address typed as
// four decimal numbers 0-255 separated by dots, blanks around it ignored;
// an empty text for anything else: letters, short forms ("10.1"), leading
// "0x", IPv6, 0.0.0.0/8, multicast 224.0.0.0/4, 240.0.0.0/4 with the
// broadcast address. Loopback addresses are accepted (the camera simulator
// listens there). Leading zeros are read as decimal ("010" is 10).
QString canonical(const QString& text);

}
