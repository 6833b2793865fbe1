#pragma once
// The store as the game sees it: every key in memory, so reads and writes never touch the disk
// during a frame. The keys changed since the last frame end go to the writer as one batch, and
// only those whose value differs from what the file holds.
#include "engine/device/PrefBatch.h"
#include "engine/device/PrefStore.h"
#include "engine/device/PrefValue.h"
#include "engine/device/PrefWriter.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class BufferedPrefStore final : public PrefStore {
public:
    // `writer` may be null: the store then lives in memory only, on purpose (no file was asked
    // for) or because the file asked for cannot be used (`fileWanted`: changes are lost).
    BufferedPrefStore(std::map<std::string, PrefValue> values, std::unique_ptr<PrefWriter> writer,
                      bool fileWanted = false);
    ~BufferedPrefStore() override;

    int GetInt(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetExpendableString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    std::vector<std::pair<std::string, std::string>> Entries() const override;
    void EndFrame() override;
    void Flush() override;
    void FlushInBackground() override;
    long CommittedTransactions() const override { return writer_ ? writer_->Commits() : 0; }
    bool HasUnwrittenChanges() const override;
    std::string Refusal() const override { return refusal_; }
    // Another copy of the game has the file: this store writes nothing, and says why.
    void Refuse(std::string why) { refusal_ = std::move(why); }

private:
    const PrefValue* Find(const std::string& key) const;
    void Change(const std::string& key, std::optional<PrefValue> value);
    void HandOver();
    void LogProblems();

    std::map<std::string, PrefValue> values_;
    // For each key changed since the last hand-over, what the file holds for it (nothing: the
    // key is not in the file). A key set back to that value is not written.
    std::map<std::string, std::optional<PrefValue>> fileValues_;
    std::unique_ptr<PrefWriter> writer_;
    const bool fileWanted_;
    // A change was made that no file will ever hold.
    bool changedWithoutFile_ = false;
    std::string refusal_;
};

} // namespace engine
