#include "mainwindow/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTranslations()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    // Once per application, whatever the system's language.
    if (app->findChild<QTranslator*>(QStringLiteral("QtBaseTranslator")))
        return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(QStringLiteral("QtBaseTranslator"));
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
