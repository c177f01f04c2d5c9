// The form in which the salesman's password is kept.
#pragma once

#include <QString>

/// "pbkdf2-sha256$<iterations>$<salt>$<hash>", the last two in Base64, with a new salt each time.
QString hashedPassword(const QString &password);
