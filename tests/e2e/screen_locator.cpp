// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the editor's pieces on a screenshot of the X screen, for the end-to-end tests:
//   screen_locator work-area SHOT.png   top-left corner of the black 800 x 600 work area
//   screen_locator tool KIND SHOT.png   centre of the tool-box button that creates KIND
//   screen_locator run-button SHOT.png  centre of the run button
//   screen_locator find PART.png SHOT.png  top-left corner where PART is, pixel for pixel
// Prints "X Y" and exits 0, or says what it did not find and exits 1.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "editor/tool_box_pictures.h"
#include "mainwindow/tool_icons.h"

namespace {

constexpr int kWorkWidth = 800, kWorkHeight = 600;

bool IsBlack(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xffffff) == 0;
}

// The top-left corner of a black block of the work area's size whose left and top
// neighbours are not black: nothing else on the screen is that large and that black.
std::optional<QPoint> FindWorkArea(const QImage& shot) {
    const int w = shot.width(), h = shot.height();
    // blackRun[y][x]: how many black pixels start at (x, y) going right.
    std::vector<std::vector<int>> blackRun(h, std::vector<int>(w + 1, 0));
    for (int y = 0; y < h; ++y)
        for (int x = w - 1; x >= 0; --x)
            blackRun[y][x] = IsBlack(shot, x, y) ? blackRun[y][x + 1] + 1 : 0;
    for (int y = 0; y + kWorkHeight <= h; ++y)
        for (int x = 0; x + kWorkWidth <= w; ++x) {
            if (blackRun[y][x] < kWorkWidth) continue;
            if ((x > 0 && IsBlack(shot, x - 1, y)) || (y > 0 && IsBlack(shot, x, y - 1))) continue;
            bool whole = true;
            for (int row = y; row < y + kWorkHeight && whole; ++row)
                whole = blackRun[row][x] >= kWorkWidth;
            if (whole) return QPoint(x, y);
        }
    return std::nullopt;
}

// The top-left corner of the first place where every opaque pixel of `picture` is on
// the screen.
std::optional<QPoint> FindPicture(const QImage& shot, const QImage& picture) {
    std::vector<QPoint> opaque;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255) opaque.emplace_back(x, y);
    if (opaque.empty()) return std::nullopt;
    for (int y = 0; y + picture.height() <= shot.height(); ++y)
        for (int x = 0; x + picture.width() <= shot.width(); ++x) {
            bool match = true;
            for (const QPoint& p : opaque)
                if ((shot.pixel(x + p.x(), y + p.y()) & 0xffffff) !=
                    (picture.pixel(p) & 0xffffff)) {
                    match = false;
                    break;
                }
            if (match) return QPoint(x, y);
        }
    return std::nullopt;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: screen_locator work-area SHOT.png | tool KIND SHOT.png | run-button SHOT.png |\n"
        "       find PART.png SHOT.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const std::string command = argc > 1 ? argv[1] : "";
    if (!(((command == "work-area" || command == "run-button") && argc == 3) ||
          ((command == "tool" || command == "find") && argc == 4)))
        return Usage();
    const QImage shot = QImage(argv[argc - 1]).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[argc - 1]);
        return 1;
    }
    std::optional<QPoint> found;
    if (command == "work-area") {
        found = FindWorkArea(shot);
    } else if (command == "tool" || command == "run-button") {
        const QImage picture =
            command == "tool"
                ? quarnex::ToolBoxPicture(std::atoi(argv[2])).pixmap(22, 22).toImage()
                : quarnex::ToolIcon(quarnex::ToolPicture::kRun).pixmap(20, 20).toImage();
        // Print the button's centre, where a click lands on it.
        found = FindPicture(shot, picture.convertToFormat(QImage::Format_ARGB32));
        if (found) *found += QPoint(picture.width() / 2, picture.height() / 2);
    } else {
        const QImage part = QImage(argv[2]).convertToFormat(QImage::Format_ARGB32);
        if (!part.isNull()) found = FindPicture(shot, part);
    }
    if (!found) {
        std::fprintf(stderr, "%s: %s not found on %s\n", command.c_str(), argc == 4 ? argv[2] : "",
                     argv[argc - 1]);
        return 1;
    }
    std::printf("%d %d\n", found->x(), found->y());
    return 0;
}
