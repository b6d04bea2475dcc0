-- Turns the rows of system.sql into a local database's copies of the central
-- rows: the synchronisation keeps them under the negated identifiers, and
-- negates every reference to another copied table with them.

UPDATE ref_orientatie SET orientatieID = -orientatieID WHERE orientatieID > 0;
UPDATE ref_type SET typeID = -typeID WHERE typeID > 0;
UPDATE activex SET activexID = -activexID WHERE activexID > 0;
UPDATE ref_parameter SET parameterID = -parameterID, typeID = -typeID WHERE parameterID > 0;
