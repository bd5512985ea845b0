#pragma once
// "空间单元荷载参数": the editor of an element space load (kind 63), opened by
// the object dispatcher only when the load's arrow ends on a line of the
// page. It edits the nine components and the distance of the point of
// action from the element's start, and moves the arrow there.
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class ThzcshFm : public TEditorDialog
{
public:
    explicit ThzcshFm(QWidget* parent = nullptr);

    TOLines Olines;
    TLine elementLine;
    // False when several lines pass through the arrow's end: the element is
    // not known and confirming leaves the arrow where it stands.
    bool hasElementLine = false;

    QTabWidget* PageControl1;
    // Px, Py, Pz, px, py, pz, mx, my, mz, LeftDis
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    QPlainTextEdit* Memo1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;

    // False (after a warning) when the arrow stands on no line of the page.
    bool FormInitialize();
    // False when a field is not a number: the page is unchanged.
    bool Button1Click();

private:
    QList<QLineEdit*> ValueEdits() const;
    TLine m_pageLine; // line 1 as the page holds it
};

void InstallHzcshEditor();
