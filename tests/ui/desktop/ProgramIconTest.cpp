// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/ProgramIcon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

using namespace larkwell;

namespace {

// Draws the icon at 32 by 32 and reads the middle pixel. A null image gives an invalid QColor,
// which equals no real colour, so a missing picture fails the comparison.
QColor centreOf(const QIcon &icon) {
    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// True only when every byte was accepted; a failed write returns -1 and so never matches the size.
// The file closes on return, so its content is on disk before a theme lookup reads it.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Checks where programIcon gets its picture: the tests use either a name no theme has, to reach
// the built-in pictures, or a throwaway theme whose plain colour shows up in centreOf.
class ProgramIconTest : public QObject {
    Q_OBJECT

  private slots:
    // The offscreen platform names no icon theme; a desktop names its own, which falls back to
    // hicolor, where the program's icon is installed.
    void initTestCase() { QIcon::setThemeName(QStringLiteral("hicolor")); }
    void builtInIconStandsInWhereNoThemeHasOne();
    void themeIconComesFirst_data();
    void themeIconComesFirst();
    void windowsSendTheSmallerSizesAlone();
};

void ProgramIconTest::builtInIconStandsInWhereNoThemeHasOne() {
    const QIcon icon = ui::programIcon(QStringLiteral("larkwell-test-no-such-icon"));
    QVERIFY(!icon.isNull());
    // Every size the menus ask for is drawn from its own picture, not scaled from another.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
    const QImage picture(QStringLiteral(":/larkwell/icons/larkwell-32.png"));
    QVERIFY(!picture.isNull());
    // centreOf reads pixel 32 / 2 = 16 both ways, so the same point of the same-sized picture is
    // compared.
    QCOMPARE(centreOf(icon), picture.pixelColor(16, 16));
}

// The "file" column serves twice: as the file's extension and as the end of the icon's name.
void ProgramIconTest::themeIconComesFirst_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("scalable only: needs the SVG icon engine")
        << "scalable/apps"
        << "svg"
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                      "<rect width='64' height='64' fill='#ff0000'/></svg>")
        << QColor(255, 0, 0);
    // The image is 32 by 32 to match both its theme folder and the size centreOf asks for.
    QImage green(32, 32, QImage::Format_ARGB32);
    green.fill(QColor(0, 255, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    green.save(&buffer, "PNG");
    QTest::newRow("rendered size") << "32x32/apps"
                                   << "png" << png << QColor(0, 255, 0);
}

void ProgramIconTest::themeIconComesFirst() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QColor, colour);
    // A hicolor theme of its own, under a name of its own, so that nothing cached from another
    // row or from the system's themes answers.
    const QString name = QStringLiteral("larkwell-test-%1").arg(file);
    QTemporaryDir icons;
    QVERIFY(icons.isValid());
    const QString theme = icons.filePath(QStringLiteral("hicolor"));
    QVERIFY(QDir().mkpath(theme + QLatin1Char('/') + folder));
    // The index lists both folders although each row creates just one. A 32 pixel request fits
    // either: it lies within 1 to 512 for the scalable folder and equals the fixed size of the
    // other.
    QVERIFY(writeFile(theme + QStringLiteral("/index.theme"),
                      "[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps,32x32/apps\n\n"
                      "[scalable/apps]\nSize=64\nMinSize=1\nMaxSize=512\nType=Scalable\n\n"
                      "[32x32/apps]\nSize=32\nType=Fixed\n"));
    QVERIFY(writeFile(theme + QLatin1Char('/') + folder + QLatin1Char('/') + name +
                          QLatin1Char('.') + file,
                      content));

    ui::addIconThemeSearchPath(icons.path());
    // The search path is expected in canonical form, so links in the temporary path are resolved
    // before comparing.
    QVERIFY(QIcon::themeSearchPaths().contains(QDir(icons.path()).canonicalPath()));
    QCOMPARE(centreOf(ui::programIcon(name)), colour);
}

void ProgramIconTest::windowsSendTheSmallerSizesAlone() {
    const QIcon icon = ui::programIcon(QStringLiteral("larkwell-test-no-such-icon"));
    const QIcon windowIcon = ui::windowIconOf(icon);
    QList<QSize> expected = icon.availableSizes();
    // Removing in place keeps the order, which the list comparison also checks: 128 stays and 256
    // goes.
    expected.removeIf([](const QSize &size) { return size.width() > 128; });
    QCOMPARE(windowIcon.availableSizes(), expected);
    // Without this, two empty lists would pass as equal.
    QVERIFY(expected.contains(QSize(16, 16)) && expected.contains(QSize(128, 128)));
    // The same pictures, and a larger size asked for still draws.
    QCOMPARE(centreOf(windowIcon), centreOf(icon));
    // QIcon does not normally enlarge its pixmaps, so a full 256 from pictures of at most 128 has
    // to be checked separately.
    QCOMPARE(windowIcon.pixmap(QSize(256, 256)).size(), QSize(256, 256));
}

QTEST_MAIN(ProgramIconTest)
#include "ProgramIconTest.moc"
