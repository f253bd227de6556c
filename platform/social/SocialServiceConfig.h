#pragma once
// The online services configuration: base addresses of the web sites and the
// application credentials, from an installation file that is never part of
// the repository or the program (see docs/online-services.md). Without it the
// web sites are not set up; FTP needs none.
//
// File: $KIRU_SOCIAL_CONFIG when set, else /etc/kiru/online-services.ini,
// else <share>/kiru/online-services.ini. INI: [credentials] with the keys
// below, and one section per service name ([youtube], [ftp], ...) with
// "baseUrl" and options.

#include <QString>

namespace SocialServiceConfig {

// Credential names of the [credentials] section.
inline constexpr const char* VideoDeveloperKey = "videoDeveloperKey";
inline constexpr const char* VideoDeveloperKey2 = "videoDeveloperKey2";
inline constexpr const char* SocialAppId = "socialAppId";
inline constexpr const char* StorageConsumerKey = "storageConsumerKey";
inline constexpr const char* StorageConsumerSecret = "storageConsumerSecret";
inline constexpr const char* DriveAppId = "driveAppId";
inline constexpr const char* DriveClientId = "driveClientId";
inline constexpr const char* DriveClientSecret = "driveClientSecret";

// The file in force (it may not exist).
QString path();
// A credential; empty when not configured.
QString credential(const char* name);
// `key` of the service's section; empty when absent.
QString serviceValue(const QString& serviceName, const QString& key);
// Reads the file again (tests that write one).
void reload();

}
