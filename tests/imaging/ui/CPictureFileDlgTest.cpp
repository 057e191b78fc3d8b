/*
 * Checks that the picture-open dialog offers filters for the readable image kinds plus catch-all
 * entries, and that it picks a single existing file. It also checks that the dialog lists pictures
 * whatever the case of their extensions while hiding other files. ListedNames points the dialog at
 * a folder and polls its list view, because the listing fills in later.
 */
#include "imaging/ui/CPictureFileDlg.h"

#include <QAbstractItemView>
#include <QFile>
#include <QCoreApplication>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The dialog lists a folder in the background; wait until the expected count shows up.
QStringList ListedNames(CPictureFileDlg& dialog, const QString& folder, qsizetype expected)
{
    dialog.setDirectory(folder);
    auto* list = dialog.findChild<QAbstractItemView*>("listView");
    QStringList names;
    // Up to 50 polls 20 ms apart, about one second in all. Processing events lets the listing
    // reach the model, and the names are gathered afresh each pass so a partial listing leaves no
    // duplicates.
    for (int attempt = 0; attempt < 50 && names.size() < expected; ++attempt) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
        names.clear();
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            names << list->model()->index(row, 0, root).data().toString();
    }
    // The sort is by code point, so upper-case names come first: B.BMP, D.JPG, F.JPEG, H.PNG, then
    // a.bmp and on. That is the order the expected list is written in.
    names.sort();
    return names;
}

TEST(PictureFileDlg, OffersEveryReadableKindInAnyCase)
{
    CPictureFileDlg dialog;
    const QStringList filters = dialog.nameFilters();
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_TRUE(filters.front().startsWith("All Supported Formats (*.bmp "));
    EXPECT_TRUE(filters.contains("BMP files (*.bmp *.dib)"));
    EXPECT_TRUE(filters.contains("JPEG files (*.jpg *.jpeg *.jpe *.jfif)"));
    EXPECT_TRUE(filters.contains("PNG files (*.png)"));
    EXPECT_EQ(filters.back(), "All files (*)");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);

    QTemporaryDir dir;
    const QStringList pictures = {"B.BMP", "D.JPG", "F.JPEG", "H.PNG", "a.bmp", "c.jpg", "e.jpeg",
                                  "g.png", "i.gif", "j.tiff", "k.webp"};
    for (const QString& name : pictures + QStringList{"notes.txt"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The listing must hold every picture, gif, tiff and webp included, and not notes.txt. So the
    // filter applied by default spans all readable kinds.
    EXPECT_EQ(ListedNames(dialog, dir.path(), pictures.size()).join(",").toStdString(),
              pictures.join(",").toStdString());
}

} // namespace
