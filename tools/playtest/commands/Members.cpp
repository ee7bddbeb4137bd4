/*
 * Reads, writes and calls members by name: the first word of each command becomes a Target, which
 * does the work.
 */
#include "playtest/Registry.h"
#include "playtest/Target.h"

namespace {

Json Get(Playtest&, Arguments& arguments) {
    return Target(arguments.Word("TARGET")).Get();
}

void Set(Playtest&, Arguments& arguments) {
    const Target target(arguments.Word("TARGET"));
    target.Set(arguments.Value("the value"));
}

Json Call(Playtest&, Arguments& arguments) {
    const Target target(arguments.Word("the operation"));
    // The rest of the line becomes the argument list, in order. With nothing left, the operation
    // is called with an empty list.
    Json::Array values;
    while (!arguments.IsEmpty()) {
        values.push_back(arguments.Value("an argument"));
    }
    return target.Call(values);
}

const Command kGet("get [PATH:]Class.field", "read a field; it may go on with .field and [index]", Get);
const Command kSet("set [PATH:]Class.field JSON", "write a field", Set);
const Command kCall("call [PATH:]Class.operation [JSON...]", "call an operation; gives its result", Call);

}  // namespace
