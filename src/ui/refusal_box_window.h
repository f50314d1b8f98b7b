#pragma once

#include "ui/box_window.h"

namespace kelvo {

/// The box that says what the user's machine refused: the plain words, a
/// small detail line with the error number, and OK. It stays above the
/// program's own windows, also those shown after it, so a refusal raised
/// while the start-up still opens windows is seen.
class RefusalBoxWindow final : public BoxWindow {
    Q_OBJECT

public:
    static constexpr const char* kName = "frmRefusal";

    RefusalBoxWindow();

    void showRefusal(const QString& title, const QString& message, const QString& detail);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void comeBackOnTop(QWidget* shown);

    QLabel* m_message = nullptr;
    QLabel* m_detail = nullptr;
};

} // namespace kelvo
