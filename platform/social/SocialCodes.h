#pragma once
// Result codes of the online-service layer. Jobs fail with one of these, and a
// job start that is refused returns one of them (they are negative as 32-bit
// signed values). The texts the user sees live with the upload windows.

#include <cstdint>

namespace SocialCode {

constexpr int code(std::uint32_t value) { return static_cast<int>(value); }

constexpr int Ok = 0;
// A user name or password the service refused (account services).
constexpr int BadLogin = code(0xE0000010);
// A general network failure that fits none of the codes below.
constexpr int NetworkError = code(0xE0020000);
// The service's host could not be found or answered 5xx.
constexpr int ServiceUnreachable = code(0xE0020001);
// The host refused the connection (closed port) or TLS could not be set up.
constexpr int CannotConnect = code(0xE0020002);
// No network route at all.
constexpr int Disconnected = code(0xE0020003);
constexpr int TimedOut = code(0xE0020004);
// The peer answered something this layer cannot understand (malformed,
// oversized, an unexpected redirect).
constexpr int ProtocolError = code(0xE0030000);
// Bad arguments before any job: an FTP server text that is not host[:port]
// with an optional ftp:// or ftps://, a file that is not a regular file, an
// operation the service does not offer.
constexpr int InvalidArgument = code(0xE0030001);
// The server refused user name or password (FTP and password sites).
constexpr int LoginRefused = code(0xE0030002);
// Authorisation failed: a refused or expired token, a wrong `state`, a
// certificate that does not verify.
constexpr int AuthorizationFailed = code(0xE0030003);
// The service asks to slow down (HTTP 429, FTP 421).
constexpr int TooManyAttempts = code(0xE0030004);
constexpr int NotFound = code(0xE0030005);
// The account may not do this (HTTP 403, FTP 550 on a transfer).
constexpr int NotPermitted = code(0xE0030006);
// A job ended by SNAccessJob::cancel.
constexpr int Canceled = code(0xE0040000);
// Codes of our own, outside the range the upload windows know.
// The site has no base address or application credentials in the online
// services configuration: it is not set up on this computer.
constexpr int NotSetUp = code(0xE0050001);
// No desktop keyring: the password or token was not kept.
constexpr int NoKeyring = code(0xE0050002);
// The site's grant was revoked or has expired (OAuth invalid_grant): the
// teacher has to sign in again in the browser.
constexpr int SignInAgain = code(0xE0050003);

}
