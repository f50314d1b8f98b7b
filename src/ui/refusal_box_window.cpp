#include "ui/refusal_box_window.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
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
    // Modal as any dialog is, so a wizard or the splash that is modal too
    // cannot leave it on screen out of reach.
    present(title, true);
}

void RefusalBoxWindow::comeBackOnTop(QWidget* shown) {
    if (!isVisible()) {
        return;
    }
    // A modal window shown later takes the input from every earlier one:
    // showing the box again puts it back in front of that one.
    if (shown != nullptr && shown->isModal()) {
        hide();
        qApp->installEventFilter(this);
        show();
    }
    raise();
    activateWindow();
}

bool RefusalBoxWindow::eventFilter(QObject* watched, QEvent* event) {
    // Another of the program's windows shown later must not cover the box
    // (without a window manager nothing else keeps it on top).
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType() &&
        isVisible()) {
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) {
            QPointer<QWidget> shown(widget);
            QTimer::singleShot(0, this, [this, shown] { comeBackOnTop(shown.data()); });
        }
    }
    return BoxWindow::eventFilter(watched, event);
}

void RefusalBoxWindow::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    BoxWindow::hideEvent(event);
}

} // namespace kelvo
