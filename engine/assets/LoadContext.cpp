/*
 * Turns the place a prefab read has reached into readable error lines, collects those lines with
 * their count, and resolves "@" references against the root. Fix-ups queued during the read run
 * later in RunFixups. The root has to be set before them, because ResolveObject fails without one.
 */
#include "engine/assets/LoadContext.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace tr {

std::string LoadContext::Where() const {
    std::string w = file + ": object '" + (objectPath.empty() ? std::string("<root>") : objectPath) + "'";
    if (!componentType.empty()) w += ", component '" + componentType + "'";
    if (!fieldPath.empty()) {
        std::string f;
        // Parts join with dots except before an index: "m_Items", "[2]", "m_Text" become
        // "m_Items[2].m_Text".
        for (auto& part : fieldPath) f += (part.front() == '[' || f.empty()) ? part : "." + part;
        w += ", field '" + f + "'";
    }
    return w;
}

void LoadContext::Error(std::string_view message) { ErrorAt(Where(), message); }

void LoadContext::ErrorAt(const std::string& where, std::string_view message) {
    ++m_errors;
    std::string line = where + ": " + std::string(message);
    m_faults.push_back(line);
    Log::Error(line);
}

void LoadContext::RunFixups() {
    // Fix-ups may not add fix-ups, but loop anyway so none is ever skipped.
    while (!m_fixups.empty()) {
        // The queue is emptied before the loop, so a fix-up that calls Defer doesn't grow the
        // vector being walked.
        auto batch = std::move(m_fixups);
        m_fixups.clear();
        for (auto& f : batch) f();
    }
}

SceneObject* LoadContext::ResolveObject(std::string_view ref, std::string& typeName, std::string& error) const {
    if (ref.empty() || ref.front() != '@') {
        error = "a reference starts with '@' (got '" + std::string(ref) + "')";
        return nullptr;
    }
    ref.remove_prefix(1);
    std::size_t hash = ref.find('#');
    // "@Room/Door#Image" gives path "Room/Door" and type "Image"; without '#' the whole rest is
    // the path.
    std::string_view path = ref.substr(0, hash);
    typeName = hash == std::string_view::npos ? std::string() : std::string(ref.substr(hash + 1));
    if (!root) {
        error = "no root to resolve '@" + std::string(ref) + "'";
        return nullptr;
    }
    SceneObject* target = path.empty() ? root : root->FindPath(path);
    if (!target) {
        error = "reference '@" + std::string(ref) + "' names no object";
        return nullptr;
    }
    if (remap) target = remap(target);
    return target;
}

}  // namespace tr
