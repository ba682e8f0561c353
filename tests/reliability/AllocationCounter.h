#pragma once

// Counts the operator new calls made on this thread while an AllocationCounter lives (the test
// binary replaces the global operator new to do so).
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    AllocationCounter (const AllocationCounter&) = delete;
    AllocationCounter& operator= (const AllocationCounter&) = delete;

    int count() const;
};
