#include "formkit/fonts.h"

#include <algorithm>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QProxyStyle>
#include <QResource>

#include "formkit/desktop.h"
#include "formkit/formkit.h"

namespace formkit {
namespace {

// Draws the text of labels, buttons and combo boxes in left-to-right paragraph order, where they
// stand, unless the control is marked as written in reading order (see InReadingOrder).
class AsWrittenStyle : public QProxyStyle
{
    Q_OBJECT

public:
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
        bool enabled, const QString &text, QPalette::ColorRole role) const override
    {
        const auto *control = dynamic_cast<const QWidget *>(painter->device());
        if (painter->layoutDirection() != Qt::RightToLeft || !control
            || IsInReadingOrder(control)) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
            return;
        }
        // The same place on screen, the text in the order it was written.
        // QLabel forces the direction of its text's first letter; the written order wins here.
        const int horizontal = flags & Qt::AlignHorizontal_Mask;
        const int placed = (flags & ~(Qt::AlignHorizontal_Mask | Qt::TextForceRightToLeft))
            | Qt::TextForceLeftToRight
            | static_cast<int>(QStyle::visualAlignment(Qt::RightToLeft, Qt::Alignment(horizontal)));
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawItemText(painter, rect, placed, palette, enabled, text, role);
        painter->restore();
    }
};

// Registers a font carried in the program. Its resource is stored uncompressed, so the font
// database reads the program's own pages where it would otherwise keep a copy on the heap.
void AddBundledFont(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                static_cast<qsizetype>(resource.size())));
    } else {
        QFontDatabase::addApplicationFont(path);
    }
}

} // namespace

QStringList ScreenFamilies(const std::function<bool(const QString &)> &installed)
{
    QStringList families;
    for (const QString &wanted : { QStringLiteral("B Mehr"), QStringLiteral("Arial Unicode MS") }) {
        if (installed(wanted))
            families << wanted;
    }
    families << QStringLiteral("Vazirmatn");
    return families;
}

void SetUpApplication(QApplication &app)
{
    static bool fontsAdded = false; // a second set-up in the same process adds no duplicates
    if (!fontsAdded) {
        fontsAdded = true;
        AddBundledFont(QStringLiteral(":/fonts/Vazirmatn-Regular.ttf"));
        AddBundledFont(QStringLiteral(":/fonts/Vazirmatn-Bold.ttf"));
    }
    QFont::insertSubstitutions(
        QStringLiteral("nazanin"), { QStringLiteral("Nazli"), QStringLiteral("Vazirmatn") });
    QFont::insertSubstitutions(QStringLiteral("arial"),
        { QStringLiteral("Liberation Sans"), QStringLiteral("Vazirmatn") });
    // Only the families this machine has: a family that is missing would cost every font of
    // every window a search through all the machine's fonts for something like it, and end in
    // the next family of the chain all the same. The font database finds a family by its name
    // alone (fontconfig's aliases play no part there), so its list of names is what counts.
    const QStringList installed = QFontDatabase::families();
    QFont font = app.font();
    font.setFamilies(ScreenFamilies([&installed](const QString &family) {
        return std::any_of(installed.begin(), installed.end(), [&family](const QString &name) {
            // "Name [foundry]" where two foundries make a family of the same name
            return name.compare(family, Qt::CaseInsensitive) == 0
                || name.startsWith(family + QStringLiteral(" ["), Qt::CaseInsensitive);
        });
    }));
    app.setFont(font);
    app.setLayoutDirection(Qt::RightToLeft);
    app.setStyle(new AsWrittenStyle); // wraps the platform's style
    SetUpDesktopBehaviour(app);
}

} // namespace formkit

#include "fonts.moc"
