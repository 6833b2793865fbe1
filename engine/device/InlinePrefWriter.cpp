#include "engine/device/InlinePrefWriter.h"

namespace engine {
namespace {
constexpr std::chrono::seconds kRetryPause{1};
}

InlinePrefWriter::InlinePrefWriter(std::unique_ptr<PrefFile> file) : file_(std::move(file)) {
    // Folding the journal in stalls the frame that commits, so it happens rarely: about 4 MB
    // of journal, a few minutes of a key changing every frame.
    file_->CheckpointEvery(1000);
    if (!file_->ReadOnlyReason().empty()) health_.Failed(file_->Path(), file_->ReadOnlyReason());
}

InlinePrefWriter::~InlinePrefWriter() {
    Flush();
}

void InlinePrefWriter::Submit(PrefBatch batch) {
    FoldLater(pending_, std::move(batch));
}

void InlinePrefWriter::EndFrame() {
    if (pending_.empty()) return;
    if (health_.Failing() && std::chrono::steady_clock::now() < retryAfter_) return;
    WritePending();
}

void InlinePrefWriter::Flush() {
    WritePending();
    std::string error;
    if (!file_->Checkpoint(&error)) health_.Failed(file_->Path(), error);
}

std::vector<std::string> InlinePrefWriter::TakeProblems() {
    return health_.TakeProblems();
}

void InlinePrefWriter::WritePending() {
    if (pending_.empty()) return;
    std::string error;
    if (file_->Write(pending_, &error)) {
        pending_.clear();
        health_.Succeeded();
    } else {
        health_.Failed(file_->Path(), error);
        retryAfter_ = std::chrono::steady_clock::now() + kRetryPause;
    }
}

} // namespace engine
