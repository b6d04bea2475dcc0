#pragma once

#include <string>

class FrameworkServices;
class kzlClass_BoorstaatTemplate;

// Reads a stored report template's XML text into the template. Text that is
// not XML is not read: the template becomes the built-in default and the
// returned text names the template that could not be read ("" when read).
std::string LeesBoorstaatTemplate(kzlClass_BoorstaatTemplate& templ, const std::string& naam,
                                  const std::string& xml, const FrameworkServices* services);
