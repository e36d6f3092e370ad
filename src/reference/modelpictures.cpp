#include "reference/modelpictures.h"

#include <QPainter>

#include <array>

namespace {

struct Look {
    QColor colour;
    char letter;
};

// Indexed by ObjectModel::Picture. A letter on a coloured badge tells the kinds apart without relying on
// colour alone.
const Look kLooks[ObjectModel::PictureCount] = {
    {QColor(0xd8, 0xa8, 0x20), 0},     // Folder
    {QColor(0x2e, 0x6b, 0xc6), 'O'},   // Object
    {QColor(0x3a, 0x8f, 0x3a), 'P'},   // Property
    {QColor(0x7b, 0x3f, 0xb5), 'M'},   // Method
    {QColor(0xd0, 0x6a, 0x10), 'E'},   // Event
    {QColor(0x6b, 0x6b, 0x6b), 'C'},   // Constant
    {QColor(0x1f, 0x86, 0x86), 0},     // Category
    {QColor(0x40, 0x40, 0x40), '+'},   // Operator
    {QColor(0x8a, 0x5a, 0x2b), 'c'},   // Control
    {QColor(0x1c, 0x3f, 0x7a), 'K'},   // Word
    {QColor(0xa0, 0x2b, 0x5a), 'f'},   // Function
};

QPixmap draw(const Look &look)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(look.colour.darker(140));
    painter.setBrush(look.colour);
    if (!look.letter) {
        // A folder tab over a body.
        painter.drawRoundedRect(QRectF(1.5, 3.5, 6, 3), 1, 1);
        painter.drawRoundedRect(QRectF(1.5, 5.5, 13, 9), 1.5, 1.5);
        return pixmap;
    }
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(QLatin1Char(look.letter)));
    return pixmap;
}

} // namespace

const QPixmap &ModelPictures::pixmap(ObjectModel::Picture picture)
{
    // Drawn once: the tree asks for a picture per node, thousands of times at start-up.
    static const std::array<QPixmap, ObjectModel::PictureCount> pixmaps = [] {
        std::array<QPixmap, ObjectModel::PictureCount> all;
        for (int i = 0; i < ObjectModel::PictureCount; ++i)
            all[i] = draw(kLooks[i]);
        return all;
    }();
    return pixmaps[qBound(0, int(picture), ObjectModel::PictureCount - 1)];
}

const QIcon &ModelPictures::icon(ObjectModel::Picture picture)
{
    static const std::array<QIcon, ObjectModel::PictureCount> icons = [] {
        std::array<QIcon, ObjectModel::PictureCount> all;
        for (int i = 0; i < ObjectModel::PictureCount; ++i)
            all[i] = QIcon(pixmap(ObjectModel::Picture(i)));
        return all;
    }();
    return icons[qBound(0, int(picture), ObjectModel::PictureCount - 1)];
}
