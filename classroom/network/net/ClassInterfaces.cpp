/*
 * Works out which IPv4 addresses the class listens on, multicasts from and shows to the teacher,
 * and which TCP port it uses. The overloads without an argument read the environment afresh on
 * each call and pass the text to the overloads that do the work. A given selection is matched
 * against the interface list by pairs(); without one, each purpose applies its own default.
 */
#include "ClassInterfaces.h"

#include <QStringList>

namespace {

QString selectionFromEnvironment()
{
    return qEnvironmentVariable("KIRU_CLASS_INTERFACES").trimmed();
}

bool usable(const QNetworkInterface& interface)
{
    const auto flags = interface.flags();
    return interface.isValid() && flags.testFlag(QNetworkInterface::IsUp)
        && flags.testFlag(QNetworkInterface::IsRunning) && flags.testFlag(QNetworkInterface::CanMulticast);
}

// Every (interface, IPv4 address) pair, filtered by the selection when one
// is given, else by usable().
QList<ClassInterfaces::SendAddress> pairs(const QString& selection)
{
    QStringList wanted;
    for (const QString& entry : selection.split(QLatin1Char(','), Qt::SkipEmptyParts))
        wanted << entry.trimmed();
    QList<ClassInterfaces::SendAddress> result;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            // A selection replaces the usable() test rather than adding to it, so a named
            // interface such as "lo" is taken whatever its flags. An interface name brings in all
            // its IPv4 addresses, an address only itself.
            const bool chosen = wanted.isEmpty()
                ? usable(interface)
                : (wanted.contains(interface.name()) || wanted.contains(address.toString()));
            if (chosen)
                result.append({interface, address});
        }
    }
    return result;
}

} // namespace

namespace ClassInterfaces {

quint16 port()
{
    bool ok = false;
    // Unset or non-numeric text fails to parse and 70000 exceeds the 16-bit range; both give 3669.
    // The range check must come before the cast, which would otherwise wrap 70000 to 4464.
    const uint value = qEnvironmentVariable("KIRU_CLASS_PORT").toUInt(&ok);
    return ok && value <= 65535 ? quint16(value) : quint16(3669);
}

QList<QHostAddress> listenAddresses()
{
    return listenAddresses(selectionFromEnvironment());
}

QList<SendAddress> multicastAddresses()
{
    return multicastAddresses(selectionFromEnvironment());
}

QList<QHostAddress> listenAddresses(const QString& selection)
{
    if (selection.trimmed().isEmpty())
        return {};
    QList<QHostAddress> result;
    // Two interfaces can carry the same address; it is listed once, since the result holds
    // addresses without their interfaces.
    for (const SendAddress& pair : pairs(selection))
        if (!result.contains(pair.address))
            result.append(pair.address);
    // A selection that matches nothing must not widen to every address.
    if (result.isEmpty())
        result.append(QHostAddress(QHostAddress::LocalHost));
    return result;
}

QList<SendAddress> multicastAddresses(const QString& selection)
{
    // Unlike listenAddresses(), this has no loopback fallback: a selection that matches nothing
    // gives an empty list.
    return pairs(selection);
}

QList<QHostAddress> teacherAddresses()
{
    return teacherAddresses(selectionFromEnvironment());
}

QList<QHostAddress> teacherAddresses(const QString& selection)
{
    // With a selection the teacher reads exactly the listening addresses, including the loopback
    // fallback when nothing matches.
    if (!selection.trimmed().isEmpty())
        return listenAddresses(selection);
    QList<QHostAddress> result;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        // Multicast ability is not asked for here, unlike in usable(), because students reach
        // these addresses over TCP.
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()
                && !result.contains(address))
                result.append(address);
        }
    }
    return result;
}

} // namespace ClassInterfaces
