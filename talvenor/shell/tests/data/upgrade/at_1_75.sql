-- Turns the rows of a current program database (central form) into those of
-- a database at version 1.75.

UPDATE s_database SET waarde = '1.75' WHERE parameter = 'database_version';
DELETE FROM activex WHERE activexID IN (23, 24, 25);
INSERT INTO s_database (parameter, waarde) VALUES ('databaseID', 'IDENTITEIT-VAN-1.75');
