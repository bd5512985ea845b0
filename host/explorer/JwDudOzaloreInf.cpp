#include "JwDudOzaloreInf.h"

#include "DudOzaMsgPack.h"
#include "records/TarvolaError.h"
#include "services/QPluginsEx.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <pugixml.hpp>

// ---- editor kinds ------------------------------------------------------------

namespace {
struct NamedEditor
{
    int ordinal;
    const char* name;
};
constexpr NamedEditor kNamedEditors[] = {
    {edNormal, "edNormal"},       {edSpinEdit, "edSpinEdit"},       {edComboEdit, "edComboEdit"},
    {edComboList, "edComboList"}, {edEditBtn, "edEditBtn"},         {edCheckBox, "edCheckBox"},
    {edDateEdit, "edDateEdit"},   {edMaskEditBtn, "edMaskEditBtn"},
};
} // namespace

QString EditorTypeName(int ordinal)
{
    for (const NamedEditor& e : kNamedEditors)
        if (e.ordinal == ordinal)
            return QString::fromLatin1(e.name);
    return QString::number(ordinal);
}

int EditorTypeFromName(const QString& name)
{
    for (const NamedEditor& e : kNamedEditors)
        if (name == QLatin1String(e.name))
            return e.ordinal;
    bool ok = false;
    const int n = name.toInt(&ok);
    return ok && n >= 0 && n < kEditorTypeCount ? n : -1;
}

QStringList EditorTypeNames()
{
    QStringList names;
    for (int i = 0; i < kEditorTypeCount; ++i)
        names << EditorTypeName(i);
    return names;
}

// ---- the grid in memory --------------------------------------------------------

void TDudOzaGridData::SetColCount(int n)
{
    m_cols = std::max(0, n);
    for (QStringList& row : m_cells)
        row.resize(m_cols);
}

void TDudOzaGridData::SetRowCount(int n)
{
    m_rows = std::max(0, n);
    m_cells.resize(size_t(m_rows));
    for (QStringList& row : m_cells)
        row.resize(m_cols);
}

QString TDudOzaGridData::Cell(int col, int row) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return {};
    return m_cells[size_t(row)][col];
}

void TDudOzaGridData::SetCell(int col, int row, const QString& text)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    m_cells[size_t(row)][col] = text;
}

void TDudOzaGridData::ClearCells()
{
    for (QStringList& row : m_cells)
        for (QString& c : row)
            c.clear();
}

// ---- editors, options, groups, types -------------------------------------------

void TDudOzaGridEditType::Assign(const TDudOzaGridEditType* s)
{
    if (!s)
        return;
    EditorType = s->EditorType;
    Row = s->Row;
    Col = s->Col;
    Args = s->Args;
}

void TDudOzaGridEditType::LoadFromMsgPack(const TMsgNode* m)
{
    if (!m)
        return;
    EditorType = int(m->IntByName(QStringLiteral("EditorType")));
    Row = int(m->IntByName(QStringLiteral("Row")));
    Col = int(m->IntByName(QStringLiteral("Col")));
    Args = m->StrByName(QStringLiteral("Args"));
}

void TDudOzaGridEditType::SaveToMsgPack(TMsgNode* m) const
{
    if (!m)
        return;
    m->ForcePath(QStringLiteral("EditorType")) = TMsgNode::FromInt(EditorType);
    m->ForcePath(QStringLiteral("Row")) = TMsgNode::FromInt(Row);
    m->ForcePath(QStringLiteral("Col")) = TMsgNode::FromInt(Col);
    m->ForcePath(QStringLiteral("Args")) = TMsgNode::FromStr(Args);
}

void TDudOzaGridOption::Assign(const TDudOzaGridOption* s)
{
    if (!s)
        return;
    Id = s->Id;
    IsCustom = s->IsCustom;
    Name = s->Name;
    IsLoad = s->IsLoad;
    xlsFile = s->xlsFile;
    CanChangeRow = s->CanChangeRow;
    CanChangeCol = s->CanChangeCol;
    IsAutoNumberCol = s->IsAutoNumberCol;
    IsAutoNumberRow = s->IsAutoNumberRow;
    Cols = s->Cols;
    Rows = s->Rows;
    Clear();
    for (int i = 0; i < s->Count(); ++i)
        Add()->Assign(s->Items(i));
    ItemIndex = s->ItemIndex;
}

void TDudOzaGridOption::LoadFromMsgPack(const TMsgNode* m)
{
    if (!m)
        return;
    Name = m->StrByName(QStringLiteral("Name"));
    Id = m->StrByName(QStringLiteral("Id"));
    IsCustom = m->BoolByName(QStringLiteral("IsCustom"));
    IsLoad = m->BoolByName(QStringLiteral("IsLoad"));
    xlsFile = m->StrByName(QStringLiteral("xlsFile"));
    Cols = m->StrByName(QStringLiteral("Cols"));
    Rows = m->StrByName(QStringLiteral("Rows"));
    CanChangeRow = m->BoolByName(QStringLiteral("CanChangeRow"));
    CanChangeCol = m->BoolByName(QStringLiteral("CanChangeCol"));
    IsAutoNumberCol = m->BoolByName(QStringLiteral("IsAutoNumberCol"));
    IsAutoNumberRow = m->BoolByName(QStringLiteral("IsAutoNumberRow"));
    Clear();
    if (const auto* editors = m->ArrayByName(QStringLiteral("GridEditTypes")))
        for (const TMsgNode& e : *editors)
            Add()->LoadFromMsgPack(&e);
}

void TDudOzaGridOption::SaveToMsgPack(TMsgNode* m) const
{
    if (!m)
        return;
    m->ForcePath(QStringLiteral("Name")) = TMsgNode::FromStr(Name);
    m->ForcePath(QStringLiteral("Id")) = TMsgNode::FromStr(Id);
    m->ForcePath(QStringLiteral("IsCustom")) = TMsgNode::FromBool(IsCustom);
    m->ForcePath(QStringLiteral("IsLoad")) = TMsgNode::FromBool(IsLoad);
    m->ForcePath(QStringLiteral("xlsFile")) = TMsgNode::FromStr(xlsFile);
    m->ForcePath(QStringLiteral("Cols")) = TMsgNode::FromStr(Cols);
    m->ForcePath(QStringLiteral("Rows")) = TMsgNode::FromStr(Rows);
    m->ForcePath(QStringLiteral("CanChangeRow")) = TMsgNode::FromBool(CanChangeRow);
    m->ForcePath(QStringLiteral("CanChangeCol")) = TMsgNode::FromBool(CanChangeCol);
    m->ForcePath(QStringLiteral("IsAutoNumberCol")) = TMsgNode::FromBool(IsAutoNumberCol);
    m->ForcePath(QStringLiteral("IsAutoNumberRow")) = TMsgNode::FromBool(IsAutoNumberRow);
    TMsgNode& editors = m->ForcePath(QStringLiteral("GridEditTypes"));
    editors = TMsgNode::NewArray();
    for (int i = 0; i < Count(); ++i)
        Items(i)->SaveToMsgPack(&editors.Add(TMsgNode::NewMap()));
}

QString TDudOzaGridOption::GetEditTypeStr() const
{
    if (Count() == 0)
        return {};
    QJsonArray a;
    for (int i = 0; i < Count(); ++i) {
        const TDudOzaGridEditType* e = Items(i);
        a.append(QJsonObject{{QStringLiteral("Row"), e->Row},
                             {QStringLiteral("Col"), e->Col},
                             {QStringLiteral("EditorType"), EditorTypeName(e->EditorType)},
                             {QStringLiteral("Args"), e->Args}});
    }
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

void TDudOzaGridOption::LoadEditTypeFromStr(const QString& str)
{
    Clear();
    const QJsonDocument doc = QJsonDocument::fromJson(str.toUtf8());
    if (!doc.isArray())
        return;
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject o = v.toObject();
        TDudOzaGridEditType* e = Add();
        e->Row = o.contains(QStringLiteral("Row")) ? o.value(QStringLiteral("Row")).toInt() : -1;
        e->Col = o.contains(QStringLiteral("Col")) ? o.value(QStringLiteral("Col")).toInt() : -1;
        e->EditorType = EditorTypeFromName(o.value(QStringLiteral("EditorType")).toString(QStringLiteral("edNormal")));
        e->Args = o.value(QStringLiteral("Args")).toString();
    }
}

const TDudOzaGridEditType* TDudOzaGridOption::EditorOfCell(int col, int row) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Col == col && Items(i)->Row == row)
            return Items(i);
    return nullptr;
}

void TDudOzaGridGroup::Assign(const TDudOzaGridGroup* s)
{
    Clear();
    if (!s)
        return;
    Name = s->Name;
    for (int i = 0; i < s->Count(); ++i)
        Add()->Assign(s->Items(i));
    ItemIndex = s->ItemIndex;
}

void TDudOzaGridGroup::LoadFromMsgPack(const TMsgNode* m)
{
    if (!m)
        return;
    Name = m->StrByName(QStringLiteral("Name"));
    Clear();
    if (const auto* options = m->ArrayByName(QStringLiteral("GridOptions")))
        for (const TMsgNode& o : *options)
            Add()->LoadFromMsgPack(&o);
}

void TDudOzaGridGroup::SaveToMsgPack(TMsgNode* m) const
{
    if (!m)
        return;
    m->ForcePath(QStringLiteral("Name")) = TMsgNode::FromStr(Name);
    TMsgNode& options = m->ForcePath(QStringLiteral("GridOptions"));
    options = TMsgNode::NewArray();
    for (int i = 0; i < Count(); ++i)
        Items(i)->SaveToMsgPack(&options.Add(TMsgNode::NewMap()));
}

void TDudOzaObjectType::Assign(const TDudOzaObjectType* s)
{
    if (!s)
        return;
    Name = s->Name;
    PluginId = s->PluginId;
    IsShowIco = s->IsShowIco;
    IsHasFileList = s->IsHasFileList;
    IsHasPicList = s->IsHasPicList;
    IsHasGrid = s->IsHasGrid;
    IsHasMark = s->IsHasMark;
    FormWidth = s->FormWidth;
    FormHeight = s->FormHeight;
    Clear();
    for (int i = 0; i < s->Count(); ++i)
        Add()->Assign(s->Items(i));
    ItemIndex = s->ItemIndex;
}

void TDudOzaObjectType::MyClear()
{
    Clear();
    Name.clear();
    PluginId.clear();
    IsShowIco = IsHasFileList = IsHasPicList = IsHasGrid = IsHasMark = false;
    FormWidth = FormHeight = 0;
}

int TDudOzaObjectType::IndexOfGridOption(const QString& id, int& groupId) const
{
    int index = -1;
    groupId = -1;
    for (int g = 0; g < Count(); ++g) {
        const TDudOzaGridGroup* group = Items(g);
        for (int i = 0; i < group->Count(); ++i) {
            if (group->Items(i)->Id == id) {
                index = i;
                groupId = g;
                break;
            }
        }
    }
    return index;
}

TDudOzaGridOption* TDudOzaObjectType::GetGridOption(const QString& id) const
{
    int group = -1;
    const int i = IndexOfGridOption(id, group);
    return i < 0 ? nullptr : Items(group)->Items(i);
}

std::shared_ptr<IDudOzaPlugin> TDudOzaObjectType::GetPlugin() const
{
    if (PluginId.isEmpty())
        return {};
    return GetServiceByPathAndIID<IDudOzaPlugin>(QString::fromLatin1(kDudOzalorePluginsPath) + PluginId);
}

bool TDudOzaObjectType::HasPlugin() const
{
    return !PluginId.isEmpty() && GetServiceByPath(QString::fromLatin1(kDudOzalorePluginsPath) + PluginId);
}

void TDudOzaObjectType::LoadFromMsgPack(const TMsgNode* m)
{
    if (!m)
        return;
    Name = m->StrByName(QStringLiteral("Name"));
    PluginId = m->StrByName(QStringLiteral("PluginId"));
    IsShowIco = m->BoolByName(QStringLiteral("IsShowIco"));
    IsHasFileList = m->BoolByName(QStringLiteral("IsHasFileList"));
    IsHasPicList = m->BoolByName(QStringLiteral("IsHasPicList"));
    IsHasGrid = m->BoolByName(QStringLiteral("IsHasGrid"));
    IsHasMark = m->BoolByName(QStringLiteral("IsHasMark"));
    LoadGridGroupsFormMsgPack(m);
}

void TDudOzaObjectType::SaveToMsgPack(TMsgNode* m) const
{
    if (!m)
        return;
    m->ForcePath(QStringLiteral("Name")) = TMsgNode::FromStr(Name);
    m->ForcePath(QStringLiteral("PluginId")) = TMsgNode::FromStr(PluginId);
    m->ForcePath(QStringLiteral("IsShowIco")) = TMsgNode::FromBool(IsShowIco);
    m->ForcePath(QStringLiteral("IsHasFileList")) = TMsgNode::FromBool(IsHasFileList);
    m->ForcePath(QStringLiteral("IsHasPicList")) = TMsgNode::FromBool(IsHasPicList);
    m->ForcePath(QStringLiteral("IsHasGrid")) = TMsgNode::FromBool(IsHasGrid);
    m->ForcePath(QStringLiteral("IsHasMark")) = TMsgNode::FromBool(IsHasMark);
    SaveGridGroupsToMsgPack(m);
}

void TDudOzaObjectType::LoadGridGroupsFormMsgPack(const TMsgNode* m)
{
    if (!m)
        return;
    Clear();
    if (const auto* groups = m->ArrayByName(QStringLiteral("GridGroups")))
        for (const TMsgNode& g : *groups)
            Add()->LoadFromMsgPack(&g);
}

void TDudOzaObjectType::SaveGridGroupsToMsgPack(TMsgNode* m) const
{
    if (!m)
        return;
    TMsgNode& groups = m->ForcePath(QStringLiteral("GridGroups"));
    groups = TMsgNode::NewArray();
    for (int i = 0; i < Count(); ++i)
        Items(i)->SaveToMsgPack(&groups.Add(TMsgNode::NewMap()));
}

// ---- the configuration file ----------------------------------------------------

namespace {
QString Attr(const pugi::xml_node& n, const char* name) { return QString::fromUtf8(n.attribute(name).as_string("")); }
bool BoolAttr(const pugi::xml_node& n, const char* name)
{
    const QString v = Attr(n, name).trimmed().toLower();
    return v == QLatin1String("true") || v == QLatin1String("-1") || v == QLatin1String("1");
}
int IntAttr(const pugi::xml_node& n, const char* name)
{
    bool ok = false;
    const int v = Attr(n, name).trimmed().toInt(&ok);
    return ok ? v : 0;
}
} // namespace

void TDudOzaObjectTypeList::LoadFromXmlText(const QByteArray& text)
{
    Clear();
    pugi::xml_document doc;
    const pugi::xml_parse_result r =
        doc.load_buffer(text.constData(), size_t(text.size()), pugi::parse_default, pugi::encoding_auto);
    if (!r)
        throw TarvolaError(QStringLiteral("资源管理器配置文件格式错误：%1").arg(QString::fromUtf8(r.description())));
    const pugi::xml_node root = doc.child("DudOzalore-config");
    if (!root)
        throw TarvolaError(QStringLiteral("资源管理器配置文件格式错误：没有DudOzalore-config节点"));
    for (pugi::xml_node t = root.first_child(); t; t = t.next_sibling()) {
        if (t.type() != pugi::node_element)
            continue;
        TDudOzaObjectType* type = Add();
        type->Name = Attr(t, "Name");
        type->PluginId = Attr(t, "PluginId");
        type->IsHasFileList = BoolAttr(t, "IsHasFileList");
        type->IsHasPicList = BoolAttr(t, "IsHasPicList");
        type->IsHasGrid = BoolAttr(t, "IsHasGrid");
        type->IsHasMark = BoolAttr(t, "IsHasMark");
        type->IsShowIco = BoolAttr(t, "IsShowIco");
        type->FormWidth = IntAttr(t, "FormWidth");
        type->FormHeight = IntAttr(t, "FormHeight");
        if (!type->IsHasGrid)
            continue;
        for (pugi::xml_node g = t.first_child(); g; g = g.next_sibling()) {
            if (g.type() != pugi::node_element)
                continue;
            TDudOzaGridGroup* group = type->Add();
            group->Name = Attr(g, "Name");
            for (pugi::xml_node o = g.first_child(); o; o = o.next_sibling()) {
                if (o.type() != pugi::node_element)
                    continue;
                TDudOzaGridOption* option = group->Add();
                option->Id = Attr(o, "Id");
                option->Name = Attr(o, "Name");
                option->IsLoad = BoolAttr(o, "IsLoad");
                if (option->IsLoad) {
                    option->xlsFile = Attr(o, "XlsFile");
                } else {
                    option->Cols = Attr(o, "Cols");
                    option->Rows = Attr(o, "Rows");
                }
                option->CanChangeRow = BoolAttr(o, "CanChangeRow");
                option->CanChangeCol = BoolAttr(o, "CanChangeCol");
                option->IsAutoNumberCol = BoolAttr(o, "IsAutoNumberCol");
                option->IsAutoNumberRow = BoolAttr(o, "IsAutoNumberRow");
                for (pugi::xml_node e = o.first_child(); e; e = e.next_sibling()) {
                    if (e.type() != pugi::node_element)
                        continue;
                    TDudOzaGridEditType* editor = option->Add();
                    editor->EditorType = IntAttr(e, "Id");
                    editor->Row = IntAttr(e, "Row");
                    editor->Col = IntAttr(e, "Col");
                    editor->Args = Attr(e, "Args");
                }
            }
        }
    }
}

void TDudOzaObjectTypeList::LoadFromXml(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        Clear();
        throw TarvolaError(QStringLiteral("资源管理器配置文件不存在：%1").arg(fileName));
    }
    LoadFromXmlText(f.readAll());
}

TDudOzaObjectType* TDudOzaObjectTypeList::GetDudOzaObjectType(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Name == name)
            return Items(i);
    return nullptr;
}

void TDudOzaObjectTypeList::UpdataContrls(QStringList& strings) const
{
    strings.clear();
    for (int i = 0; i < Count(); ++i)
        strings << Items(i)->Name;
}
