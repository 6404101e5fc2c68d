/*
 * Holds the lookups over the tables of component classes, records and enumerations, by name or by
 * C++ type. AddClass links a class to a base declared earlier, and the field, handler and IsA
 * queries walk that base chain from the class upwards. Results are pointers into the tables, so
 * declarations belong before any loading that keeps such pointers. Invoke, at the end, fires a
 * binding through the handler entry that loading stored in it.
 */
#include "engine/assets/ClassRegistry.h"

#include "engine/assets/HandlerBinding.h"
#include "engine/core/Log.h"

namespace tr {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "a whole number";
        case ArgKind::Float: return "a number";
        case ArgKind::String: return "a string";
    }
    return "?";
}

// The match is exact and case-sensitive; out keeps its value when no name fits.
bool EnumInfo::Parse(std::string_view text, int& out) const {
    for (auto& [valueName, value] : values)
        if (valueName == text) {
            out = value;
            return true;
        }
    return false;
}

ClassInfo& ClassRegistry::AddClass(std::string name, std::string baseName, std::type_index type) {
    // Elements of a deque stay put when more are appended, so this reference and the base pointers
    // of derived classes remain valid.
    ClassInfo& info = m_classes.emplace_back();
    info.name = std::move(name);
    info.baseName = std::move(baseName);
    info.type = type;
    if (!info.baseName.empty()) {
        info.base = FindClass(std::string_view(info.baseName));
        // The class stays registered with a null base, so lookups on it end at its own members.
        if (!info.base) Log::Error("class '" + info.name + "' names an undeclared base '" + info.baseName + "'");
    }
    return info;
}

const ClassInfo* ClassRegistry::FindClass(std::string_view name) const {
    for (auto& c : m_classes)
        if (c.name == name) return &c;
    return nullptr;
}

// Compares the exact type: an undeclared subclass of a declared class gives null.
const ClassInfo* ClassRegistry::FindClass(std::type_index type) const {
    for (auto& c : m_classes)
        if (c.type == type) return &c;
    return nullptr;
}

const RecordInfo* ClassRegistry::FindRecord(std::type_index type) const {
    for (auto& r : m_records)
        if (r.type == type) return &r;
    return nullptr;
}

const EnumInfo* ClassRegistry::FindEnum(std::type_index type) const {
    for (auto& [t, e] : m_enumTypes)
        if (t == type) return e;
    return nullptr;
}

const FieldInfo* ClassRegistry::FindField(const ClassInfo& cls, std::string_view name) const {
    // The walk begins at the class itself, so a field redeclared in a derived class hides the base
    // field of that name.
    for (const ClassInfo* c = &cls; c; c = c->base)
        for (auto& f : c->fields)
            if (f.name == name) return &f;
    return nullptr;
}

// The result points into the class's handler vector; declaring another handler for that class may
// invalidate it.
const HandlerInfo* ClassRegistry::FindHandler(const ClassInfo& cls, std::string_view name) const {
    for (const ClassInfo* c = &cls; c; c = c->base)
        for (auto& h : c->handlers)
            if (h.name == name) return &h;
    return nullptr;
}

std::vector<const FieldInfo*> ClassRegistry::AllFields(const ClassInfo& cls) const {
    std::vector<const ClassInfo*> chain;
    // Inserting at the front reverses the walk, so the root class comes first and cls last.
    for (const ClassInfo* c = &cls; c; c = c->base) chain.insert(chain.begin(), c);
    std::vector<const FieldInfo*> fields;
    for (const ClassInfo* c : chain)
        for (auto& f : c->fields) fields.push_back(&f);
    return fields;
}

std::vector<const FieldInfo*> ClassRegistry::RequiredFields(const ClassInfo& cls) const {
    std::vector<const FieldInfo*> fields;
    for (const FieldInfo* f : AllFields(cls))
        if (f->required) fields.push_back(f);
    return fields;
}

void MarkLastRequired(std::vector<FieldInfo>& fields, const std::string& owner) {
    if (fields.empty()) return Log::Error("'" + owner + "' marks a field required before declaring any");
    fields.back().required = true;
}

bool ClassRegistry::IsA(const ClassInfo& cls, std::string_view name) const {
    for (const ClassInfo* c = &cls; c; c = c->base)
        if (c->name == name) return true;
    return false;
}

void HandlerBinding::Invoke() const {
    Component* c = target.Get();
    if (!c || !handler) {
        Log::Error("button handler '" + handlerName + "' has no live target");
        return;
    }
    // The stored call casts the component without a check, which holds because loading takes the
    // handler from the class of this same component.
    handler->call(*c, arg);
}

}  // namespace tr
