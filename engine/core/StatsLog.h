#pragma once
// Play statistics: named events with integer parameters, appended one JSON object per line to
// "events.jsonl" in one folder. Lines already written are never touched. Main thread only.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace tr {

class StatsLog {
public:
    /// Records into "events.jsonl" in the folder, creating the folder when first needed; an empty
    /// folder string records nowhere.
    explicit StatsLog(std::string folder);

    /// Appends {"event": name, "params": {...}, "time": UTC ISO-8601} as one line with one write;
    /// a failure is logged as a warning and the event is dropped.
    void Record(const std::string& name, const std::vector<std::pair<std::string, int>>& params);

    /// Full path of the events file; empty when recording nowhere.
    const std::string& FilePath() const { return m_path; }

    /// Every event in the folder's file, in order; a damaged line is skipped with a warning naming
    /// the file and line number. A missing file gives no events.
    static std::vector<nlohmann::json> ReadAll(const std::string& folder);

private:
    std::string m_folder;
    std::string m_path;
};

}  // namespace tr
