// The menu's pictures, drawn at paint time so that they cost nothing at start-up and stay sharp
// at any size: the cover (a town broken by an earthquake, and a magnifying glass over the code's
// booklet) and the program's logo (a seismogram in a ring).
#pragma once

#include <QWidget>

namespace app {

class Picture : public QWidget
{
    Q_OBJECT

public:
    using Painter = void (*)(QPainter &painter, const QRectF &area);
    Picture(QWidget *parent, const QString &name, Painter paint, QSize size);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Painter paint_;
    QSize size_;
};

void PaintCover(QPainter &painter, const QRectF &area);
void PaintLogo(QPainter &painter, const QRectF &area);

} // namespace app
