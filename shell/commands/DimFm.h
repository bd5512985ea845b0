#pragma once
// The dimension-kind picker of the dimension mode: three buttons that make
// the page's last line (the line drawn by the first two clicks) a horizontal
// (kind 8), vertical (kind 9) or aligned (kind 10) dimension. While the
// picker is open the line is hidden; closing it without a pick leaves the
// line hidden, which the mode takes as cancel.
#include <QDialog>

class QToolButton;

class TDimFm : public QDialog
{
public:
    explicit TDimFm(QWidget* parent = nullptr);
    // Hides the page's last line until a kind is picked.
    void FormInitialize();
    // Tag 1, 2 or 3: the last line gets kind 8, 9 or 10, is shown again and
    // the picker closes.
    void ButtonClick(int tag);

    QToolButton* Button(int tag) const;

    // Shows the picker modally; true when a kind was picked.
    static bool Run(QWidget* parent = nullptr);

private:
    QList<QToolButton*> m_buttons;
};
