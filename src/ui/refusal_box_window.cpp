#include "ui/refusal_box_window.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace kelvo {

RefusalBoxWindow::RefusalBoxWindow() : BoxWindow(kName, BoxPicture::Information, true) {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_message = addPlainLabel("lblRefusal");
    m_detail = addPlainLabel("lblDetail");
    QFont small = m_detail->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_detail->setFont(small);
    m_detail->setForegroundRole(QPalette::PlaceholderText);
    setButtons(BoxStyle::Ok);
}

void RefusalBoxWindow::showRefusal(const QString& title, const QString& message,
                                   const QString& detail) {
    m_message->setText(message);
    m_detail->setText(detail);
    m_detail->setVisible(!detail.isEmpty());
    setButtons(BoxStyle::Ok);
    qApp->installEventFilter(this);
    present(title, false);
}

bool RefusalBoxWindow::eventFilter(QObject* watched, QEvent* event) {
    // Another of the program's windows shown later must not cover the box
    // (without a window manager nothing else keeps it on top).
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && isVisible()) {
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) {
                raise();
            }
        });
    }
    return BoxWindow::eventFilter(watched, event);
}

void RefusalBoxWindow::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    BoxWindow::hideEvent(event);
}

} // namespace kelvo
