// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/print_page.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

namespace quarnex {
namespace {

// The description's type size, and the space above it, in points.
constexpr int kDescriptionPoints = 11;
constexpr int kGapPoints = 12;

}  // namespace

bool PrintExperimentPage(QPrinter& printer, const QImage& picture, const QString& description) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The page's width, unless the picture would then run off a landscape page.
    const QSize size = picture.size().scaled(page.width(), page.height(), Qt::KeepAspectRatio);
    const QRect pictureBox(0, 0, size.width(), size.height());
    painter.drawImage(pictureBox, picture);
    QFont font = painter.font();
    font.setPointSize(kDescriptionPoints);
    painter.setFont(font);
    const int gap = kGapPoints * printer.resolution() / 72;
    const QRect textBox(0, pictureBox.bottom() + gap, page.width(),
                        page.height() - pictureBox.height() - gap);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, description);
    return painter.end();
}

}  // namespace quarnex
