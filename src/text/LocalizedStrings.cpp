/*
 * Installs the Arabic catalogue and looks texts up in it.
 */
#include "LocalizedStrings.h"

#include <QCoreApplication>
#include <QTranslator>

void LocalizedStrings::useArabic()
{
    const QString name = QStringLiteral("LocalizedStrings_ar_JO");
    if (qApp->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return;

    // Named before loading, so a second call finds it and does nothing, even after a failed load.
    auto *catalogue = new QTranslator(qApp);
    catalogue->setObjectName(name);
    if (catalogue->load(name, QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(catalogue);
}

QString LocalizedStrings::text(const char *key)
{
    return QCoreApplication::translate("LocalizedStrings", key);
}
