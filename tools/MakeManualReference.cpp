// Writes the manual's page of commands and keys, and the toolbar pictures it shows, into a
// help folder: make_manual_reference resources/help
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/ManualReference.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_manual_reference HELP_FOLDER\n");
        return 2;
    }
    // Falls back to the offscreen platform only when none is set, before QGuiApplication is
    // created, so the tool runs with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QFile page(folder.filePath(QString::fromLatin1(ManualReference::kPage)));
    // An open, write or flush failure each ends the run with 1 before any picture is written.
    if (!page.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || page.write(ManualReference::Page().toUtf8()) < 0 || !page.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(page.fileName()));
        return 1;
    }
    for (const ManualReference::Picture& picture : ManualReference::Pictures()) {
        const QString path = folder.filePath(picture.path);
        // Picture paths may name subfolders, which are made before each save.
        QDir().mkpath(QFileInfo(path).path());
        // Each picture is saved as PNG with quality 9, and the first failure stops the run with 1.
        if (!picture.image.save(path, "PNG", 9)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
