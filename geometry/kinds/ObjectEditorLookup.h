#pragma once
// The editor form registered under a form class, so that code which puts
// another in its place for a while can put the first one back.
#include "ObjectDispatcher.h"

// A copy of the editor registered under the form class; empty when none.
TObjectEditor RegisteredObjectEditor(const QString& formClass);

// Keeps the editor registered under the form class when made and puts it
// back (or leaves none, as there was none) when destroyed, whatever was
// registered or removed under the class in between.
class TObjectEditorRestore
{
public:
    explicit TObjectEditorRestore(const QString& formClass);
    ~TObjectEditorRestore();
    TObjectEditorRestore(const TObjectEditorRestore&) = delete;
    TObjectEditorRestore& operator=(const TObjectEditorRestore&) = delete;

private:
    QString m_formClass;
    TObjectEditor m_saved;
};
