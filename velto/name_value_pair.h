/*
 * Holds a name and its value as two strings, kept just as given: nothing is trimmed or checked.
 * The constructor moves its texts in, and the getters return copies.
 */
#pragma once

#include <string>
#include <utility>

#include "velto/velto_object.h"

// One name=value entry of a tree-file node.
class kzlClass_NameValuePair : public kzlClass_VeltoObject {
public:
    kzlClass_NameValuePair() = default;
    kzlClass_NameValuePair(std::string name, std::string value)
        : name_(std::move(name)), value_(std::move(value)) {}

    void SetName(const std::string& name) { name_ = name; }
    void SetValue(const std::string& value) { value_ = value; }
    std::string GetName() const { return name_; }
    std::string GetValue() const { return value_; }

private:
    std::string name_;
    std::string value_;
};
