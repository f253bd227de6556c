/*
 * Starts from the default limits and replaces only the port and listen addresses.
 */
#include "ClassServerConfig.h"

#include "ClassInterfaces.h"

ClassServerConfig ClassServerConfig::fromEnvironment()
{
    ClassServerConfig config;
    config.port = ClassInterfaces::port();
    config.listenAddresses = ClassInterfaces::listenAddresses();
    return config;
}
