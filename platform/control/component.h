// ComponentObject: an automation object made by a class factory. Its class's Initialize runs
// right after construction and its Terminate right before destruction, each once, driven by the
// factory and by the deleter of the shared_ptr that owns the object.
#pragma once

#include "platform/automation/dispatch.h"

namespace vgk {

class ComponentObject : public Dispatchable {
public:
    ~ComponentObject() override;

    // Runs Initialize, once; an error it raises reaches the caller (creation fails).
    void initializeObject();
    // Runs Terminate, once, and only when Initialize completed; errors are absorbed.
    void terminateObject() noexcept;

    bool initialized() const noexcept { return initialized_; }
    bool terminated() const noexcept { return terminated_; }

protected:
    // The class's own handlers.
    virtual void runInitialize() = 0;
    virtual void runTerminate() = 0;

private:
    bool attempted_ = false;
    bool initialized_ = false;
    bool terminated_ = false;
};

} // namespace vgk
