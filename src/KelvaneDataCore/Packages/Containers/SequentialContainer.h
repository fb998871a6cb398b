#pragma once

#include "KelvaneDataCore/Packages/Containers/Container.h"

namespace KelvaneDataCore {

/// A container that can only be unpacked from its start. It keeps its pass going for as long as entries are asked for
/// in ascending order.
class SequentialContainer : public Container {
public:
    /// One walk over the files. It reads as the content of the file it stands on.
    class Pass : public InputStream {
    public:
        /// Moves to the first or the next file, however much of the current one was read, calling `checkpoint` (when
        /// given) between the blocks that it unpacks on the way, so that a long way can be stopped.
        virtual void NextFile(const std::function<void()>& checkpoint) = 0;
    };

    bool IsSequential() const final { return true; }
    std::unique_ptr<InputStream> Open(std::size_t index) final;
    void EndPass() final { m_pass.reset(); }
    void SetCheckpoint(std::function<void()> checkpoint) final { m_checkpoint = std::move(checkpoint); }

protected:
    explicit SequentialContainer(std::string name) : m_name(std::move(name)) {}

    virtual std::unique_ptr<Pass> StartPass() = 0;

private:
    class EntryStream;

    /// Gives up the pass, which is in no state to go on, and names the file that is damaged, or else the one that was
    /// asked for.
    [[noreturn]] void Fail(std::size_t index, const std::runtime_error& error);

    std::string m_name;
    std::function<void()> m_checkpoint;
    std::unique_ptr<Pass> m_pass;
    std::size_t m_nextIndex = 0;
    std::uint64_t m_streamsOpened = 0;
};

}  // namespace KelvaneDataCore
