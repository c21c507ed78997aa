// How well a text reads over its ground: the contrast its type needs, the rows under its letters,
// the worst of them (a groove or a shine line left out), and the veil laid under letters that no
// colour makes readable alone.
#include "platform/Contrast.h"

#include <gtest/gtest.h>

using namespace tz;

namespace
{

QFont type(double points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A ground shaded from top to bottom, one colour a row.
QVector<QColor> shaded(const QColor& top, const QColor& bottom, int rows)
{
    QVector<QColor> out;
    for (int i = 0; i < rows; ++i) {
        const double t = rows > 1 ? double(i) / (rows - 1) : 0.0;
        out << QColor(int(top.red() + (bottom.red() - top.red()) * t),
                      int(top.green() + (bottom.green() - top.green()) * t),
                      int(top.blue() + (bottom.blue() - top.blue()) * t));
    }
    return out;
}

} // namespace

TEST(TextContrast, OnlyBoldTypeOfFourteenPointsOrMoreMayReadAtThree)
{
    struct Case {
        double points;
        bool bold;
        double needed;
    };
    for (const Case c : {Case{14.0, true, 3.0}, Case{18.0, true, 3.0}, Case{13.5, true, 4.5},
                         Case{14.0, false, 4.5}, Case{24.0, false, 4.5}, Case{8.25, true, 4.5}})
        EXPECT_DOUBLE_EQ(neededContrast(type(c.points, c.bold)), c.needed)
            << c.points << (c.bold ? " bold" : "");
}

TEST(TextContrast, TheRowsUnderABoxAreTheirMeansClippedToTheGround)
{
    QImage ground(4, 3, QImage::Format_RGB32);
    ground.fill(Qt::white);
    ground.setPixel(0, 1, qRgb(0, 0, 0));
    ground.setPixel(1, 1, qRgb(0, 0, 0));
    const QVector<QColor> rows = rowsUnder(ground, QRect(0, 0, 2, 5)); // two rows past the bottom
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QColor(Qt::white));
    EXPECT_EQ(rows[1], QColor(Qt::black));
    EXPECT_EQ(rowsUnder(ground, QRect(2, 0, 2, 3))[1], QColor(Qt::white));
    EXPECT_TRUE(rowsUnder(ground, QRect(10, 10, 2, 2)).isEmpty());
}

TEST(TextContrast, OneRowInTenAtEitherEndOfTheLightnessDoesNotCount)
{
    QVector<QColor> rows(10, QColor(Qt::white));
    rows[4] = Qt::black; // a groove across the letters
    EXPECT_GT(worstContrast(Qt::black, rows), 20.0);
    rows[5] = Qt::black; // two in ten: a dark band the letters stand on
    EXPECT_DOUBLE_EQ(worstContrast(Qt::black, rows), 1.0);
    EXPECT_DOUBLE_EQ(worstContrast(Qt::black, {}), 21.0);
}

TEST(TextContrast, ATextThatReadsNeedsNoVeilAndOneOnAShadedFaceGetsTheFaintestThatReads)
{
    const QVector<QColor> white(8, QColor(Qt::white));
    EXPECT_FALSE(veilFor(Qt::black, white, TextContrast).isValid());
    // A blue face dark at its foot: black does not read over its lower rows, nor white over its
    // upper ones, nor any colour between.
    const QVector<QColor> face = shaded(QColor(110, 160, 230), QColor(30, 60, 140), 12);
    ASSERT_LT(worstContrast(readableOver(Qt::black, face, TextContrast), face), TextContrast);
    const QColor ink = Qt::black;
    const QColor veil = veilFor(ink, face, TextContrast);
    ASSERT_TRUE(veil.isValid());
    EXPECT_EQ(veil.rgb(), QColor(Qt::white).rgb()) << "a dark ink is written on a light veil";
    EXPECT_LT(veil.alphaF(), 1.0);
    // Laid over every row at its opacity, the veil lets the ink read; one step fainter does not.
    auto veiled = [&face](const QColor& v, double a) {
        QVector<QColor> out;
        for (const QColor& row : face)
            out << QColor(int(std::lround(row.red() + (v.red() - row.red()) * a)),
                          int(std::lround(row.green() + (v.green() - row.green()) * a)),
                          int(std::lround(row.blue() + (v.blue() - row.blue()) * a)));
        return out;
    };
    EXPECT_GE(worstContrast(ink, veiled(veil, veil.alphaF())), TextContrast);
    EXPECT_LT(worstContrast(ink, veiled(veil, veil.alphaF() - 0.05)), TextContrast);
    // A light ink takes a dark veil.
    EXPECT_EQ(veilFor(QColor(Qt::white), QVector<QColor>(4, QColor(200, 200, 200)), TextContrast).rgb(),
              QColor(Qt::black).rgb());
}
