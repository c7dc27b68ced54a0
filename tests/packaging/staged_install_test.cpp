// The staged install read back as a desktop reads it. Qt's PNG reader, a decoder independent of our
// encoder, must find the program's pixel art in every icon size; the scalable icons must paint the same
// pixels; and Qt's mime database, built from the staged shared-mime-info package, must name the files
// that the installed kovi writes and leave other text files alone. The installed example documents
// must open in the installed kovi, which names itself after the installed menu entry. Runs after
// install_check.cmake, which stages the install and builds its mime database.
#include "res/icons.h"
#include "res/resource_ids.h"
#include "ui/app/window_system.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const QString kPrefix = QStringLiteral(KOVI_STAGED_PREFIX);
constexpr int kIconSizes[] = {KOVI_ICON_SIZES};

struct InstalledIcon {
    const char* name; // as installed under share/icons/hicolor/<size>/
    UINT picture;
};
const InstalledIcon kIcons[] = {
    {"apps/org.kovi.kovi", res::IDR_MAINFRAME},
    {"mimetypes/application-x-kovi-document", res::IDR_KOVITYPE},
};

QString IconPath(const InstalledIcon& icon, const QString& size, const char* suffix) {
    return kPrefix + "/share/icons/hicolor/" + size + "/" + icon.name + suffix;
}

// 0xAARRGGBB of a pixel of the art, 0 where it is transparent.
QRgb ArtPixel(const res::Picture& art, int x, int y) {
    const std::optional<COLORREF> c = res::PixelColor(art, x, y);
    return c ? qRgb(GetRValue(*c), GetGValue(*c), GetBValue(*c)) : 0;
}

// The art's pixels that the output pixel (x, y) of a size x size icon overlaps, if they all agree.
std::optional<QRgb> UniformArtUnder(const res::Picture& art, int size, int x, int y) {
    const int x0 = x * art.width / size, x1 = ((x + 1) * art.width + size - 1) / size;
    const int y0 = y * art.height / size, y1 = ((y + 1) * art.height + size - 1) / size;
    const QRgb first = ArtPixel(art, x0, y0);
    for (int ay = y0; ay < y1; ++ay)
        for (int ax = x0; ax < x1; ++ax)
            if (ArtPixel(art, ax, ay) != first)
                return std::nullopt;
    return first;
}

} // namespace

TEST(StagedIcons, EverySizeShowsThePixelArt) {
    for (const InstalledIcon& icon : kIcons) {
        const res::Picture& art = *res::FindIcon(icon.picture);
        // Premultiplied sums over the art, for the coverage and mean colour of each scaled icon.
        double artAlpha = 0, artRed = 0, artGreen = 0, artBlue = 0;
        for (int y = 0; y < art.height; ++y)
            for (int x = 0; x < art.width; ++x)
                if (const QRgb p = ArtPixel(art, x, y); qAlpha(p)) {
                    artAlpha += 1, artRed += qRed(p), artGreen += qGreen(p), artBlue += qBlue(p);
                }
        for (const int size : kIconSizes) {
            const QString path = IconPath(icon, QString("%1x%1").arg(size), ".png");
            SCOPED_TRACE(path.toStdString());
            QImage image(path);
            ASSERT_FALSE(image.isNull());
            ASSERT_EQ(image.size(), QSize(size, size));
            ASSERT_TRUE(image.hasAlphaChannel());
            image = image.convertToFormat(QImage::Format_ARGB32);
            double alpha = 0, red = 0, green = 0, blue = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const QRgb p = image.pixel(x, y);
                    // Where the art under a pixel is one colour, the pixel is exactly that colour.
                    if (const std::optional<QRgb> uniform = UniformArtUnder(art, size, x, y)) {
                        if (qAlpha(*uniform))
                            ASSERT_EQ(p, *uniform) << "pixel " << x << ", " << y;
                        else
                            ASSERT_EQ(qAlpha(p), 0) << "pixel " << x << ", " << y;
                    }
                    const double a = qAlpha(p) / 255.0;
                    alpha += a, red += a * qRed(p), green += a * qGreen(p), blue += a * qBlue(p);
                }
            }
            // Blended pixels keep the art's coverage and colour: nothing is lost or shifted away.
            const double scale = double(size) * size / (art.width * art.height);
            EXPECT_NEAR(alpha, artAlpha * scale, size * size * 0.5 / 255);
            EXPECT_NEAR(red, artRed * scale, size * size * 1.0);
            EXPECT_NEAR(green, artGreen * scale, size * size * 1.0);
            EXPECT_NEAR(blue, artBlue * scale, size * size * 1.0);
        }
    }
}

TEST(StagedIcons, ScalableIconsPaintThePixelArt) {
    for (const InstalledIcon& icon : kIcons) {
        const res::Picture& art = *res::FindIcon(icon.picture);
        const QString path = IconPath(icon, "scalable", ".svg");
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::vector<QRgb> painted(std::size_t(art.width * art.height), 0);
        QXmlStreamReader svg(&file);
        while (svg.readNextStartElement()) {
            if (svg.name() == u"svg") {
                EXPECT_EQ(svg.attributes().value("viewBox"),
                          QString("0 0 %1 %2").arg(art.width).arg(art.height));
                continue; // into its children
            }
            ASSERT_EQ(svg.name(), u"rect");
            const auto number = [&](const char* name) { return svg.attributes().value(name).toInt(); };
            const int left = number("x"), top = number("y"), width = number("width"),
                      height = number("height");
            const QRgb fill = QColor::fromString(svg.attributes().value("fill")).rgba();
            for (int y = top; y < top + height; ++y)
                for (int x = left; x < left + width; ++x) {
                    ASSERT_TRUE(x >= 0 && y >= 0 && x < art.width && y < art.height);
                    ASSERT_EQ(painted[std::size_t(y * art.width + x)], 0u)
                        << "painted twice: " << x << ", " << y;
                    painted[std::size_t(y * art.width + x)] = fill;
                }
            svg.skipCurrentElement();
        }
        ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
        for (int y = 0; y < art.height; ++y)
            for (int x = 0; x < art.width; ++x)
                EXPECT_EQ(painted[std::size_t(y * art.width + x)], ArtPixel(art, x, y)) << x << ", " << y;
    }
}

class StagedMimeDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFile::exists(kPrefix + "/share/mime/mime.cache"))
            GTEST_SKIP() << "no staged mime database (update-mime-database is not installed)";
        // The staged types over the system's, and none of the user's own; read by the first database
        // that a test makes.
        qputenv("XDG_DATA_DIRS", (kPrefix + "/share:/usr/local/share:/usr/share").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (dir.path() + "/no-user-data").toLocal8Bit());
        ASSERT_TRUE(dir.isValid());
    }

    // Runs the installed kovi --batch with the arguments in the temporary folder.
    void RunKovi(const QStringList& arguments) {
        QProcess kovi;
        kovi.setWorkingDirectory(dir.path());
        kovi.start(kPrefix + "/bin/kovi", QStringList{"--batch"} + arguments);
        ASSERT_TRUE(kovi.waitForFinished(60000));
        ASSERT_EQ(kovi.exitCode(), 0) << kovi.readAllStandardError().toStdString();
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(StagedMimeDatabase, DocumentsAreKnownByTheirNameInAnyCase) {
    RunKovi({"--out", "Orbit.Kvi"});
    ASSERT_TRUE(QFile::copy(Path("Orbit.Kvi"), Path("orbit.kvi")));
    ASSERT_TRUE(QFile::copy(Path("Orbit.Kvi"), Path("ORBIT.KVI")));
    for (const char* name : {"Orbit.Kvi", "orbit.kvi", "ORBIT.KVI"}) {
        SCOPED_TRACE(name);
        const QMimeType type = QMimeDatabase().mimeTypeForFile(Path(name));
        EXPECT_EQ(type.name().toStdString(), "application/x-kovi-document");
        EXPECT_EQ(type.comment().toStdString(), "Kovi Document");
        EXPECT_EQ(type.iconName().toStdString(), "application-x-kovi-document");
    }
}

TEST_F(StagedMimeDatabase, TextDataIsKnownByItsFirstLineAsAKindOfText) {
    RunKovi({"--out", "export.Txt"});
    ASSERT_TRUE(QFile::rename(Path("export.Txt"), Path("export")));
    const QMimeType type = QMimeDatabase().mimeTypeForFile(Path("export"));
    EXPECT_EQ(type.name().toStdString(), "application/x-kovi-text-data");
    EXPECT_TRUE(type.inherits("text/plain"));
    EXPECT_EQ(type.genericIconName().toStdString(), "text-x-generic");
}

TEST_F(StagedMimeDatabase, OtherTextFilesStayPlainText) {
    QFile notes(Path("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("# Shopping\r\nbread\r\n");
    notes.close();
    const QMimeDatabase mime;
    EXPECT_EQ(mime.mimeTypeForFile(Path("notes.txt")).name().toStdString(), "text/plain");
    ASSERT_TRUE(QFile::copy(Path("notes.txt"), Path("notes")));
    EXPECT_EQ(mime.mimeTypeForFile(Path("notes")).name().toStdString(), "text/plain");
    // No name of a text file is claimed, whatever its case.
    for (const QMimeType& type : mime.mimeTypesForFileName("Notes.Txt"))
        EXPECT_EQ(type.name().toStdString(), "text/plain");
}

// Each installed example opens in the installed kovi, and saved again after the first tick (which
// moves nothing) gives the same bytes: the program reads all of it and loses nothing.
TEST(StagedExamples, OpenInTheInstalledProgramAndSaveTheSameBytes) {
    const QDir examples(kPrefix + "/share/kovi/examples");
    const QStringList names = examples.entryList({"*.Kvi"}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QProcess kovi;
        kovi.start(kPrefix + "/bin/kovi",
                   {"--batch", examples.filePath(name), "--ticks", "1", "--out", dir.filePath(name)});
        ASSERT_TRUE(kovi.waitForFinished(60000));
        ASSERT_EQ(kovi.exitCode(), 0) << kovi.readAllStandardError().toStdString();
        QFile original(examples.filePath(name));
        QFile saved(dir.filePath(name));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly) && saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll() == original.readAll());
    }
}

// The window program names itself after the installed menu entry, so that a desktop (a Wayland
// compositor's app id, a task bar's icon) matches its windows to the entry and its icon.
TEST(StagedEntry, TheProgramGivesItselfTheNameOfTheInstalledMenuEntry) {
    NameApplication();
    const QString id = QGuiApplication::desktopFileName();
    EXPECT_TRUE(QFile::exists(kPrefix + "/share/applications/" + id + ".desktop")) << id.toStdString();
    EXPECT_TRUE(QFile::exists(kPrefix + "/share/icons/hicolor/scalable/apps/" + id + ".svg"))
        << id.toStdString();
}
