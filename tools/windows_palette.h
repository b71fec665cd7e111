// The standard 16-colour Windows palette, in index order: the colour table
// of the icon that generate_resources.cpp writes, and what the icon's test
// expects to find in it.
#pragma once

#include <QRgb>
#include <array>

inline constexpr std::array<QRgb, 16> kWindowsPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};
