/*
 * Keeps preferences in an in-memory map, so lookups are answered without the writer. Setters and
 * deletion go through Change, which updates the map and notes the value each touched key had
 * before. HandOver compares those notes with the current values and submits the real differences
 * as one batch. EndFrame, Flush and FlushInBackground each hand over first, then drive the writer,
 * then log its problems.
 */
#include "engine/device/BufferedPrefStore.h"

#include "engine/core/Log.h"

namespace engine {

BufferedPrefStore::BufferedPrefStore(std::map<std::string, PrefValue> values,
                                     std::unique_ptr<PrefWriter> writer, bool fileWanted)
    : values_(std::move(values)), writer_(std::move(writer)), fileWanted_(fileWanted) {
    // A file opened only for reading says so at once, not at the first change.
    LogProblems();
}

BufferedPrefStore::~BufferedPrefStore() {
    Flush();
    // The writer's last commit happens here; whatever it reports must still reach the log.
    writer_.reset();
}

// The pointer refers into the map, so it must not be kept past a deletion of that key.
const PrefValue* BufferedPrefStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int BufferedPrefStore::GetInt(const std::string& key) const {
    const PrefValue* value = Find(key);
    // A missing key and a key holding text both read as 0; HasKey tells a stored 0 from no entry.
    return value && value->kind == PrefValue::Kind::Int ? value->intValue : 0;
}

std::string BufferedPrefStore::GetString(const std::string& key) const {
    const PrefValue* value = Find(key);
    return value && value->kind == PrefValue::Kind::Text ? value->text : std::string();
}

bool BufferedPrefStore::HasKey(const std::string& key) const {
    return Find(key) != nullptr;
}

void BufferedPrefStore::SetInt(const std::string& key, int value) {
    Change(key, PrefValue::Int(value));
}

void BufferedPrefStore::SetString(const std::string& key, const std::string& value) {
    Change(key, PrefValue::Text(value));
}

void BufferedPrefStore::SetExpendableString(const std::string& key, const std::string& value) {
    PrefValue text = PrefValue::Text(value);
    text.expendable = true;
    Change(key, std::move(text));
}

void BufferedPrefStore::DeleteKey(const std::string& key) {
    Change(key, std::nullopt);
}

void BufferedPrefStore::Change(const std::string& key, std::optional<PrefValue> value) {
    auto it = values_.find(key);
    const bool present = it != values_.end();
    // Deleting an absent key or storing an equal value stops here. The erase below can therefore
    // rely on a valid iterator.
    if (present == value.has_value() && (!present || it->second == *value)) return;
    // The first change of a key since the hand-over remembers what the file holds.
    if (!fileValues_.contains(key))
        fileValues_.emplace(key, present ? std::optional<PrefValue>(it->second) : std::nullopt);
    if (!value)
        values_.erase(it);
    else if (present)
        it->second = std::move(*value);
    else
        values_.emplace(key, std::move(*value));
}

std::vector<std::pair<std::string, std::string>> BufferedPrefStore::Entries() const {
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_)
        entries.emplace_back(key, value.AsText());
    return entries;
}

void BufferedPrefStore::HandOver() {
    if (fileValues_.empty()) return;
    PrefBatch batch;
    for (auto& [key, inFile] : fileValues_) {
        auto it = values_.find(key);
        std::optional<PrefValue> now =
            it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second);
        // A key that went from 5 to 7 and back to 5 is skipped. A deleted key travels as an empty
        // optional.
        if (now != inFile) batch.emplace(key, std::move(now));
    }
    // Cleared even when nothing differs, so the next change of a key records its value from this
    // point on.
    fileValues_.clear();
    if (batch.empty()) return;
    if (writer_)
        writer_->Submit(std::move(batch));
    else
        changedWithoutFile_ = fileWanted_;
}

bool BufferedPrefStore::HasUnwrittenChanges() const {
    // Without a writer, pending changes count as soon as they are made, but only if a file was
    // wanted; a store meant for memory alone reports none.
    if (!writer_) return changedWithoutFile_ || (fileWanted_ && !fileValues_.empty());
    return writer_->HoldsUnwritten();
}

void BufferedPrefStore::EndFrame() {
    HandOver();
    if (writer_) writer_->EndFrame();
    LogProblems();
}

void BufferedPrefStore::Flush() {
    HandOver();
    if (writer_) writer_->Flush();
    LogProblems();
}

void BufferedPrefStore::FlushInBackground() {
    HandOver();
    if (writer_) writer_->FlushInBackground();
    LogProblems();
}

void BufferedPrefStore::LogProblems() {
    if (!writer_) return;
    for (const std::string& line : writer_->TakeProblems())
        Log::Debug(line);
}

} // namespace engine
