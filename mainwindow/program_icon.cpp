// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace quarnex {

QIcon ProgramIcon() {
    // Drawn here rather than by Qt's SVG icon plugin, which a machine may lack.
    QSvgRenderer svg(QStringLiteral(":/quarnex/quarnex-raybench.svg"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace quarnex
