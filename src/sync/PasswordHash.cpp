/*
 * Derives a 32-byte key from the password's UTF-8 bytes and returns it with its iteration count
 * and salt, which repeating the derivation takes.
 */
#include "PasswordHash.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <array>

QString hashedPassword(const QString &password)
{
    constexpr int iterations = 100000;
    constexpr int hashBytes = 32;

    std::array<quint32, 4> random;
    QRandomGenerator::system()->generate(random.begin(), random.end());
    // Four 32-bit numbers give a salt of 16 bytes.
    const QByteArray salt(reinterpret_cast<const char *>(random.data()), sizeof random);
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                               salt, iterations, hashBytes);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(QString::number(iterations), salt.toBase64(), hash.toBase64());
}
