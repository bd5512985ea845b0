#pragma once
// Picks an item of a ribbon gallery by its caption and tag, as the ribbon does.
#include "commands/UIRibbonCommandManger.h"

#include <gtest/gtest.h>

inline void PickGalleryItem(quint32 gallery, const QString& caption, int tag)
{
    auto* m = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
    ASSERT_NE(m, nullptr);
    const TUIRibbonCommandCollectionItems items = m->CollectionItems(gallery);
    for (int i = 0; i < items.size(); ++i)
        if (items[i].Description.trimmed() == caption && items[i].Tag == tag) {
            m->OnCommandCollectionSelect(gallery, i);
            return;
        }
    FAIL() << "no gallery item";
}
