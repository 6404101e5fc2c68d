#pragma once
// State of one prefab read: where in the file the reader is (for error lines naming file, object,
// component and field), the root that "@path" references resolve against, and the reference
// fix-ups that run once the whole tree exists.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tr {

class ClassRegistry;
class AssetStore;
class SceneObject;

class LoadContext {
public:
    LoadContext(ClassRegistry& reg, AssetStore& store, std::string fileName)
        : registry(reg), assets(store), file(std::move(fileName)) {}

    ClassRegistry& registry;
    AssetStore& assets;
    std::string file;           // asset path of the prefab being read
    std::string objectPath;     // object being read, relative to the prefab root
    std::string componentType;  // component being read, or empty
    std::vector<std::string> fieldPath;
    SceneObject* root = nullptr;  // "@" references resolve below this object
    /// Maps a resolved reference target (used when copying a live subtree); identity when empty.
    std::function<SceneObject*(SceneObject*)> remap;

    /// "file: object 'A/B', component 'Image', field 'm_Sprite'".
    std::string Where() const;
    /// Logs one error line at the current place and counts it.
    void Error(std::string_view message);
    /// Logs an error line at a place captured earlier with Where().
    void ErrorAt(const std::string& where, std::string_view message);
    /// Records a fault that was already logged elsewhere (an inner prefab's).
    void AddFault(std::string line) {
        ++m_errors;
        m_faults.push_back(std::move(line));
    }
    int ErrorCount() const { return m_errors; }
    /// Every fault reported, as logged (the asset checker prints them).
    const std::vector<std::string>& Faults() const { return m_faults; }

    void Defer(std::function<void()> fixup) { m_fixups.push_back(std::move(fixup)); }
    void RunFixups();

    /// Object named by a reference ("@", "@Room/Door", "@Room/Door#Image"); error text on failure.
    SceneObject* ResolveObject(std::string_view reference, std::string& typeName, std::string& error) const;

private:
    int m_errors = 0;
    std::vector<std::string> m_faults;
    std::vector<std::function<void()>> m_fixups;
};

/// Pushes a field name (or "[i]") on the context's field path for the scope's lifetime.
class FieldScope {
public:
    FieldScope(LoadContext& ctx, std::string name) : m_ctx(ctx) { ctx.fieldPath.push_back(std::move(name)); }
    ~FieldScope() { m_ctx.fieldPath.pop_back(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    LoadContext& m_ctx;
};

}  // namespace tr
