// Test harness for translated code (being written).
