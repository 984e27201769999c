// How a picture of whole pixels is shown on a screen with more than one device pixel per pixel.
#include "ScaledPicture.h"

#include <QPaintDevice>
#include <QTransform>
#include <cmath>

void DrawScaledPicture(QPainter& painter, const QImage& picture) {
  const qreal ratio = painter.device()->devicePixelRatioF();
  if (ratio == std::floor(ratio)) {
    painter.drawImage(0, 0, picture);
    return;
  }
  QImage shown = picture.scaled((QSizeF(picture.size()) * ratio).toSize(), Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation);
  if (shown.isNull()) {
    // No memory for the scaled copy: the picture unscaled, rather than none.
    painter.drawImage(0, 0, picture);
    return;
  }
  shown.setDevicePixelRatio(ratio);
  // A corner between device pixels would blur every stroke anew and the rows and columns
  // differently, as the control's place in the window seldom falls on whole device pixels in
  // both directions.
  const QTransform toDevice = painter.deviceTransform();
  const QPointF corner = toDevice.map(QPointF(0, 0));
  const QPointF whole(std::round(corner.x()), std::round(corner.y()));
  painter.drawImage(toDevice.inverted().map(whole), shown);
}
