#pragma once
// The feature-member form (kind 8002): the members on one drawing control,
// picked one or several at a time, and the section of a single picked member
// on a second control.
#include "forms/JwDraw.h"
#include "jwdraw/JwDrawObjects.h"
#include "services/KestrinInf.h"
#include "services/TarvolaObjectTypeListP.h"

#include <QDialog>
#include <QPushButton>

// Picks the entity at a click; with multiple selection a click on nothing
// starts a window, dragged to the right (window: enclosed entities) or to
// the left (crossing: entities it touches). The window's rubber rectangle
// is an overlay on the control's picture, red, dashed when crossing.
class TActionPickSelect : public TJwBaseAction
{
public:
    TActionPickSelect();
    void MouseEvent(void* sender, TJwMouseKind aKind, TJwMouseButton aButton, TJwShiftState aShift,
                    const TUserDefPoint& aUserPnt, const QPoint& aScreenPnt) override;
    void Init() override;
    void Reset() override;
    bool ReDrawWhenFinish() override { return true; }
    void SetFinishNotify(const TJwNotifyEvent& aNotify) override { FOnFinishNotify = aNotify; }
    void SetObjectsManger(const IJwObjectsMangerPtr& aValue) override { FJwOM = aValue; }
    void SetNeedReDrawNotify(const TJwNotifyEvent& aValue) override { FNeedReDraw = aValue; }
    void SetJwDraw(IJwDraw* aValue) override;

    bool MulitSelect() const { return FMulitSelect; }
    void SetMulitSelect(bool value);
    // Called after every change of the selection.
    TJwNotifyEvent FOnSelectNotify;
    bool IsDragging() const { return FIsBegin; }
    // The rubber rectangle on screen (empty without a drag) and its mode.
    QRect RubberRect() const;
    bool IsCrossing() const { return FIsBegin && FFirstPt.x() > FLastPt.x(); }
    void DrawOverlay(TJwCanvas* canvas) const;

private:
    void NeedReDraw();

    TJwNotifyEvent FOnFinishNotify;
    IJwObjectsMangerPtr FJwOM;
    TJwNotifyEvent FNeedReDraw;
    bool FIsBegin = false;
    TJwCanvas* FJwCanvas = nullptr;
    IJwDraw* FJwDraw = nullptr;
    QPoint FFirstPt, FLastPt;
    TUserDefPoint FMPoints[2];
    bool FMulitSelect = false;
};

// Members draw as lines; a selected one again in blue with its marks.
class TEleObjectType : public TJwBaseObjectType
{
public:
    void Draw(const TJwDrawObject& item, TJwCanvas* theCan, bool select, bool& handle) override;
};

class TfrmEleBarEdit : public QDialog, public ITarvolaFormInit, public ITarvolaFormSave
{
public:
    explicit TfrmEleBarEdit(QWidget* parent = nullptr);
    ~TfrmEleBarEdit() override;

    // Raises "未找到服务<path>" without the line format service.
    void InitOlines(const TOLines& olines) override;
    // The form changes nothing: the object stays as it was.
    TOLines GetSaveOlines() override { return m_given; }

    void ClearSelection();
    void SetMultiSelect(bool on);
    // After each change of the selection: the section of a single member.
    void SelectionChanged();

    TOLines FOLines;
    QList<uint32_t> FSelectHandle;
    TLine FActiveLine;
    bool FIsSingleLine = false;
    std::shared_ptr<ILineFormat> FLineFmt;
    std::shared_ptr<TActionPickSelect> FActMulitSelect;

    TJwDraw* MemberDraw;
    TJwDraw* SectionDraw;
    QPushButton* btnClear;
    QPushButton* btnMulti;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TOLines m_given;
};
