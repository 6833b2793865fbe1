#pragma once
// A store in memory that notes every key written, in order: for tests of what the game
// writes and when, beyond what the store ends up holding.
#include "engine/device/PrefStore.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class WriteOrderStore : public engine::PrefStore {
public:
    std::vector<std::string> writes;

    int GetInt(const std::string& key) const override { return store_->GetInt(key); }
    void SetInt(const std::string& key, int value) override {
        writes.push_back(key);
        store_->SetInt(key, value);
    }
    std::string GetString(const std::string& key) const override { return store_->GetString(key); }
    void SetString(const std::string& key, const std::string& value) override {
        writes.push_back(key);
        store_->SetString(key, value);
    }
    bool HasKey(const std::string& key) const override { return store_->HasKey(key); }
    void DeleteKey(const std::string& key) override { store_->DeleteKey(key); }
    std::vector<std::pair<std::string, std::string>> Entries() const override {
        return store_->Entries();
    }
    void EndFrame() override { store_->EndFrame(); }
    void Flush() override { store_->Flush(); }
    void FlushInBackground() override { store_->FlushInBackground(); }

private:
    std::unique_ptr<engine::PrefStore> store_ = engine::PrefStore::Open("");
};

} // namespace testing_support
