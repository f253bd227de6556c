#pragma once
// Where the wireless cameras' passwords live: the desktop keyring (the
// keyring layer the online accounts use), one entry a camera, readable by all
// four programs. The shared settings hold no password, only a stamp per
// camera that changes with every new password, so that each program learns
// of a change and reads the keyring again. Without a keyring a password is
// kept in this process's memory for the session only. Passwords are never
// logged.
//
// Process-wide and thread-safe; the broker's clients are its only callers.

#include <QString>

namespace WifiPasscodeVault {

// The name a camera's password has in the keyring; `mac` in either MAC form.
QString keyringKey(const QString& mac);
// The form under which the settings name a camera ("02-4B-..."); text that is
// no MAC text is kept as it is.
QString cameraKey(const QString& mac);

// The password of `mac`; empty when none is known. `stamp` is the camera's
// stamp in the settings now: an answer remembered under the same stamp is
// given without asking the keyring again.
QString read(const QString& mac, const QString& stamp);

enum class Kept {
    Keyring,     // in the keyring (or, for an empty password, removed from it)
    SessionOnly, // no keyring: in this process's memory until it ends
};
// Keeps `passcode` for `mac` (empty: forgets it) under the new `stamp`.
Kept write(const QString& mac, const QString& passcode, const QString& stamp);

// A fresh stamp for a new password.
QString newStamp();

// Whether passwords outlive this session (a keyring answers).
bool remembersAcrossSessions();

} // namespace WifiPasscodeVault
