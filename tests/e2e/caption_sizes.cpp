// Measures captions as the desktop draws them, for tests that hold them against the places a
// window gives them: the font's family and point size are the arguments, and each line of
// standard input is a kind ("label", "check", "button" or "wrapped:WIDTH") and a caption,
// tab-separated. For each line it prints the width and height that caption needs: a label's
// text, a check box's box and text, a button's text with its 2-pixel bevel on each side, a
// label's text wrapped into lines of WIDTH pixels.

#include "controls/font_scaled_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The program's check boxes grow with the font; so does what they need.
    tw::InstallFontScaledStyle();
    if (argc != 3) {
        std::fputs("usage: caption_sizes FAMILY POINTS < KIND<TAB>CAPTION lines\n", stderr);
        return 2;
    }
    QFont font(QString::fromLocal8Bit(argv[1]));
    font.setPointSize(QString::fromLocal8Bit(argv[2]).toInt());
    QApplication::setFont(font);
    const QFontMetrics metrics(font);

    QTextStream in(stdin);
    QTextStream out(stdout);
    QString line;
    while (in.readLineInto(&line)) {
        const QString kind = line.section(QLatin1Char('\t'), 0, 0);
        const QString caption = line.section(QLatin1Char('\t'), 1);
        QSize need;
        if (kind == QLatin1String("check")) {
            QCheckBox box(caption);
            need = box.sizeHint();
        } else if (kind == QLatin1String("button")) {
            need = QSize(metrics.horizontalAdvance(caption) + 4, metrics.height() + 4);
        } else if (kind.startsWith(QLatin1String("wrapped:"))) {
            const int width = kind.section(QLatin1Char(':'), 1).toInt();
            QLabel label(caption);
            label.setWordWrap(true);
            need = QSize(width, label.heightForWidth(width));
        } else {
            QLabel label(caption);
            need = label.sizeHint();
        }
        out << need.width() << ' ' << need.height() << Qt::endl;
    }
    return 0;
}
