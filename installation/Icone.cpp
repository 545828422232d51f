/*
 * Draws the program icon with QPainter on a 48-unit grid that scales to any size, and packs three
 * of those drawings into a Windows .ico file. FichierIcone asks DessineIcone for 16, 32 and 48
 * pixels and turns each into a DIB with ImageDib. It then writes the directory header, one 16-byte
 * entry per image, and the images in the same order as their entries.
 */
#include "installation/Icone.h"

#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>

QImage DessineIcone(int cote) {
    QImage image(cote, cote, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale lets every coordinate below work in a 48 by 48 space. At a side of 16, each unit
    // covers a third of a pixel.
    p.scale(cote / 48.0, cote / 48.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x70, 0x60));
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 9, 9);
    // The quill: a leaf-shaped vane and its shaft, from top right to bottom left.
    QPainterPath plume;
    plume.moveTo(38, 8);
    plume.cubicTo(24, 10, 14, 22, 14, 34);
    plume.cubicTo(24, 32, 36, 22, 38, 8);
    p.setBrush(Qt::white);
    p.drawPath(plume);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 28), QPointF(9, 40));
    p.setPen(QPen(QColor(0xF0, 0xC0, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, 38), QPointF(40, 38));
    p.end();
    return image;
}

namespace {

// One icon image: a 32-bit bottom-up DIB followed by its (empty) AND mask.
QByteArray ImageDib(const QImage& image) {
    QByteArray octets;
    QDataStream flux(&octets, QIODevice::WriteOnly);
    flux.setByteOrder(QDataStream::LittleEndian);
    const int cote = image.width();
    // A mask row holds one bit per pixel, padded to whole 32-bit words. For 48 pixels that is (48
    // + 31) / 32 = 2 words, or 8 bytes per row.
    const int ligneMasque = ((cote + 31) / 32) * 4;
    // Writes a 40-byte header. The height is twice the side because an icon's DIB counts the
    // colour rows and the mask rows together; the image size field adds both parts.
    flux << quint32(40) << qint32(cote) << qint32(cote * 2) << quint16(1) << quint16(32) << quint32(0)
         << quint32(cote * cote * 4 + ligneMasque * cote) << qint32(0) << qint32(0) << quint32(0)
         << quint32(0);
    // Rows go from the bottom up, and each pixel is written as blue, green, red, alpha.
    for (int y = cote - 1; y >= 0; --y) {
        for (int x = 0; x < cote; ++x) {
            const QRgb c = image.pixel(x, y);
            flux << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(qAlpha(c));
        }
    }
    // The mask is all zeros, so transparency comes only from the alpha bytes.
    for (int i = 0; i < ligneMasque * cote; ++i) {
        flux << quint8(0);
    }
    return octets;
}

} // namespace

QByteArray FichierIcone() {
    constexpr std::array<int, 3> cotes = {16, 32, 48};
    std::array<QByteArray, 3> images;
    for (std::size_t i = 0; i < cotes.size(); ++i) {
        images[i] = ImageDib(DessineIcone(cotes[i]));
    }
    QByteArray octets;
    QDataStream flux(&octets, QIODevice::WriteOnly);
    flux.setByteOrder(QDataStream::LittleEndian);
    // The header holds a reserved 0, type 1 and the image count.
    flux << quint16(0) << quint16(1) << quint16(cotes.size());
    // The first image starts after the 6-byte header and the three 16-byte entries: 6 + 16 × 3 =
    // 54.
    quint32 position = 6 + 16 * static_cast<quint32>(cotes.size());
    for (std::size_t i = 0; i < cotes.size(); ++i) {
        // Each entry holds width and height in one byte each (16, 32, 48), zero colours, a
        // reserved 0, one plane, 32 bits, and the image's size and offset. The offset grows by
        // each size in turn.
        flux << quint8(cotes[i]) << quint8(cotes[i]) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
             << quint32(images[i].size()) << position;
        position += static_cast<quint32>(images[i].size());
    }
    for (const auto& image : images) {
        flux.writeRawData(image.constData(), static_cast<int>(image.size()));
    }
    return octets;
}
