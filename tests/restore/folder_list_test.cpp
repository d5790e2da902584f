// The folder list in this process, where the pictures of its entries can be seen.
#include "restore/folder_list.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollBar>
#include <QStyle>

#include <map>
#include <optional>

#include "restore/restore_form.h"
#include "tests/support/sandbox.h"
#include "ui/application.h"
#include "ui/form_font.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

using testing::ElementsAreArray;

class FolderList : public TSandboxTest {
    std::unique_ptr<QApplication> FApplication = CreateApplication("Test");
};

QImage Drawn(const QIcon& picture) { return picture.pixmap(16).toImage(); }

TEST_F(FolderList, ShowsEachEntryWithThePictureOfItsKindAndItsPath) {
    PutTree(DriveC / "backup", {{"neu/", ""}, {"Alt/", ""}, {"b.zip", ""}, {"A.ZIP", ""}, {"notes.txt", ""}});
    const struct TEntry {
        std::string Caption, Path;
        QStyle::StandardPixmap Picture;
    } up = {" Ebene höher", "c:\\", QStyle::SP_FileDialogToParent};
    const struct {
        Text Folder;
        std::vector<TEntry> Entries;
    } cases[] = {
        {u"c:\\backup",
         {up,
          {"Alt", "c:\\backup\\Alt\\", QStyle::SP_DirIcon},
          {"neu", "c:\\backup\\neu\\", QStyle::SP_DirIcon},
          {"A.ZIP", "c:\\backup\\A.ZIP", QStyle::SP_FileIcon},
          {"b.zip", "c:\\backup\\b.zip", QStyle::SP_FileIcon}}},
        {u"c:\\missing", {up, {"No such file or directory", "", QStyle::SP_MessageBoxWarning}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.Folder));
        TFolderList list;
        int fills = 0;
        QObject::connect(list.model(), &QAbstractItemModel::modelReset, [&fills] { ++fills; });
        list.SetMask(u"*.zip");
        list.SetFolder(c.Folder);
        list.show();
        EXPECT_EQ(fills, 1);  // though folder and mask both changed before

        std::vector<std::string> shown, expected;
        std::map<QStyle::StandardPixmap, qint64> sharedPictures;
        for (int row = 0; row < list.count() && row < std::ssize(c.Entries); ++row) {
            const TEntry& entry = c.Entries[row];
            list.setCurrentRow(row);
            shown.push_back(list.item(row)->text().toStdString() + '|' + ToUtf8(list.Selected()));
            expected.push_back(entry.Caption + '|' + entry.Path);

            const QIcon picture = list.item(row)->icon();
            EXPECT_EQ(Drawn(picture), Drawn(list.style()->standardIcon(entry.Picture))) << entry.Caption;
            // One picture for each kind, not one for each entry: a folder of years of backups holds many.
            EXPECT_EQ(sharedPictures.try_emplace(entry.Picture, picture.cacheKey()).first->second, picture.cacheKey())
                << entry.Caption;
        }
        EXPECT_EQ(list.count(), std::ssize(c.Entries));
        EXPECT_THAT(shown, ElementsAreArray(expected));
    }
}

// Names that are shortened differ from names that are cut off at the list's edge; names that fit, do not.
bool ShowsEveryNameWhole(QListWidget& list) {
    const QImage shown = list.viewport()->grab().toImage();
    list.setTextElideMode(Qt::ElideNone);
    const QImage whole = list.viewport()->grab().toImage();
    list.setTextElideMode(Qt::ElideMiddle);
    return shown == whole;
}

TEST_F(FolderList, ShowsAMonthOfBackupsWholeBesideItsScrollBar) {
    for (int day = 1; day <= 30; ++day) {
        PutFile(DriveC / "backup" / ("2026_12_" + std::to_string(100 + day).substr(1) + "Um04_16_04.zip"), "");
    }
    QApplication::setFont(QFont("DejaVu Sans", 9));  // far wider than the form's font
    const struct {
        bool FormFonts;
        const char* Family;
    } cases[] = {{false, "DejaVu Sans"}, {true, "Tahoma"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Family);
        std::optional<TFormFonts> fonts;
        if (c.FormFonts) fonts.emplace();
        if (!QFontDatabase::hasFamily(c.Family)) GTEST_SKIP() << c.Family << " is missing: fonts-wine is not installed";

        TFRestore form;
        auto* list = form.findChild<TFolderList*>("dl");
        list->SetMask(u"*.zip");
        list->SetFolder(u"c:\\backup");
        form.show();
        QApplication::processEvents();  // where the list learns that it needs the scroll bar
        EXPECT_EQ(QFontInfo(list->font()).family().toStdString(), c.Family);
        EXPECT_EQ(list->count(), 31);
        EXPECT_TRUE(list->verticalScrollBar()->isVisible());
        EXPECT_TRUE(ShowsEveryNameWhole(*list));
        if (c.FormFonts) {
            EXPECT_EQ(form.findChild<QWidget*>("Panel2")->width(), 201) << "the form's own width";
        }
    }
}

}  // namespace
}  // namespace zep
