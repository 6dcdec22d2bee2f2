#include "platform/Colors.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform {

// Qt's Fusion palette in its light form, which the window was designed and is tested with.
const QPalette& ClassicPalette() {
    static const QPalette palette = [] {
        const QColor face = ToQColor(core::kFaceColour);
        const QColor mid = face.darker(130);
        const QColor dark = face.darker(150);
        const QColor shadow = dark.darker(135);
        const QColor disabledText(190, 190, 190);
        QPalette p(Qt::black, face, face.lighter(150), dark, mid, Qt::black, Qt::white);
        p.setColor(QPalette::Midlight, mid.lighter(110));
        p.setColor(QPalette::Shadow, shadow);
        p.setColor(QPalette::HighlightedText, Qt::white);
        p.setColor(QPalette::Link, Qt::blue);
        p.setColor(QPalette::LinkVisited, Qt::magenta);
        p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
        p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setColor(QPalette::ToolTipText, Qt::black);
        QColor placeholder(Qt::black);
        placeholder.setAlpha(128);
        p.setColor(QPalette::PlaceholderText, placeholder);
        p.setColor(QPalette::Highlight, QColor(48, 140, 198));
        p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, disabledText);
        p.setColor(QPalette::Disabled, QPalette::Base, face);
        p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
        p.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
        return p;
    }();
    return palette;
}

void UseClassicLook(QWidget* window) {
    window->setPalette(ClassicPalette());
    // Fusion is what the application draws with unless a style was chosen for it; then nothing
    // is to be set, and no style plugins are looked for.
    if (QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) == 0) return;
    // Owned by the application, made once: a widget does not own the style it is given.
    static QStyle* const style = [] {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        fusion->setParent(qApp);
        return fusion;
    }();
    // A style set on a widget does not pass on to its children.
    window->setStyle(style);
    for (QWidget* control : window->findChildren<QWidget*>()) control->setStyle(style);
}

QColor ToQColor(TColor color) {
    const TColor rgb = core::Resolve(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor FromQRgb(QRgb rgb) {
    return static_cast<TColor>(qRed(rgb)) | static_cast<TColor>(qGreen(rgb)) << 8 |
           static_cast<TColor>(qBlue(rgb)) << 16;
}

}  // namespace platform
